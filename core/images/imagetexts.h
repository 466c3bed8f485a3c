#pragma once
// What the operator is told of memory images and their files, the same in
// the read window and on the terminal.
#include "memoryimages.h"

#include <QString>

namespace veluna::imagetexts {

// An operation on the host image before there is one.
inline constexpr char kNoHostImage[] = QT_TRANSLATE_NOOP("veluna", "还没有读取主机内容，操作无效！");
// A receiver's image given where a host's is needed.
inline constexpr char kReceiverImageFile[] = QT_TRANSLATE_NOOP("veluna", "此文件是接收机内容，不能恢复到主机！");
// The read window's status before any read of the device.
inline constexpr char kHostNotRead[] = QT_TRANSLATE_NOOP("veluna", "主机未读取");
inline constexpr char kReceiverNotRead[] = QT_TRANSLATE_NOOP("veluna", "分机未读取");

// "主机" or "分机": the device an image is of.
QString deviceWord(ImageKind kind);
// "保存主机内容失败！", the file and the reason.
QString saveFailed(ImageKind kind, const QString &path, const QString &reason);
// "主机内容已保存到文件：" and the file.
QString saved(ImageKind kind, const QString &path);
// "从文件读取主机内容成功！"
QString openedFromFile(ImageKind kind);

} // namespace veluna::imagetexts
