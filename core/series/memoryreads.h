#pragma once
// The three memory reads of the read window, as one table, and where a
// received block goes.
#include "core/images/memoryimages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace veluna {

struct MemoryRead {
    bool receiver = false;          // the latest read becomes a receiver read
    std::uint8_t command = 0;
    bool external = false;          // the request names the external receiver
    int blocks = 0;
    int progressMaximum = 0;
    int progressAfterBlock0 = 0;    // progress after block n: this + n
    std::uint8_t firstWaitSecs = 1; // waiting period of block 0; later blocks 1 s
    const char *caption = "";       // progress caption during the read
    const char *success = "";
    const char *failure = "";       // a fault of the line or of the store
    MemoryImages::Image MemoryImages::*image = nullptr;
    bool MemoryImages::*done = nullptr;
};

namespace reads {

inline constexpr const char *kIdleCaption = QT_TRANSLATE_NOOP("veluna", "读取进度条");
inline constexpr const char *kNoReply = QT_TRANSLATE_NOOP("veluna", "通讯失败！请检查连线！");
inline constexpr const char *kWrongLength = QT_TRANSLATE_NOOP("veluna", "接收数据长度错误！");
inline constexpr const char *kStopped = QT_TRANSLATE_NOOP("veluna", "读取已停止，没有读完，读到的内容没有保留。");
inline constexpr std::uint8_t kLaterWaitSecs = 1;
inline constexpr std::uint8_t kExternalSelector = 1;
inline constexpr int kBlockPayload = memmap::kBlockSize;

inline constexpr MemoryRead kHost{
    .receiver = false,
    .command = 13,
    .external = false,
    .blocks = memmap::kHostBlocks,
    .progressMaximum = 15,
    .progressAfterBlock0 = 0,
    .firstWaitSecs = 1,
    .caption = QT_TRANSLATE_NOOP("veluna", "正在读取主机内容……"),
    .success = QT_TRANSLATE_NOOP("veluna", "读取主机内容成功！"),
    .failure = QT_TRANSLATE_NOOP("veluna", "读取主机内容失败！"),
    .image = &MemoryImages::mainram,
    .done = &MemoryImages::mainread,
};
inline constexpr MemoryRead kInternal{
    .receiver = true,
    .command = 14,
    .external = false,
    .blocks = memmap::kReceiverBlocks,
    .progressMaximum = 2,
    .progressAfterBlock0 = 1,
    .firstWaitSecs = 9,
    .caption = QT_TRANSLATE_NOOP("veluna", "正在读取内置接收机内容……"),
    .success = QT_TRANSLATE_NOOP("veluna", "读取内置接收机内容成功！"),
    .failure = QT_TRANSLATE_NOOP("veluna", "读取内置接收机内容失败！"),
    .image = &MemoryImages::subram,
    .done = &MemoryImages::subread,
};
inline constexpr MemoryRead kExternal{
    .receiver = true,
    .command = 14,
    .external = true,
    .blocks = memmap::kReceiverBlocks,
    .progressMaximum = 2,
    .progressAfterBlock0 = 1,
    .firstWaitSecs = 9,
    .caption = QT_TRANSLATE_NOOP("veluna", "正在读取外置接收机内容……"),
    .success = QT_TRANSLATE_NOOP("veluna", "读取外置接收机内容成功！"),
    .failure = QT_TRANSLATE_NOOP("veluna", "读取外置接收机内容失败！"),
    .image = &MemoryImages::subram,
    .done = &MemoryImages::subread,
};

// The request payload for block `block`.
QByteArray requestPayload(const MemoryRead &read, int block);

// A block that would not fit the transfer buffer.
struct BlockOutsideImage : std::runtime_error {
    BlockOutsideImage() : std::runtime_error("block outside the transfer buffer") {}
};

// Stores the 128 payload bytes of a block's reply at 128 x block of the
// transfer buffer and moves rampos behind them. Throws BlockOutsideImage
// (storing nothing) when the bytes are not one block or would go past the
// buffer's end.
void storeBlock(MemoryImages &images, int block, QByteArrayView payload);

} // namespace reads
} // namespace veluna
