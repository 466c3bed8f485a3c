#pragma once
// The three memory reads of the read window, as one table, and where a
// received block goes.
#include "memoryimages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace veluna {

struct MemoryRead {
    bool receiver;              // the latest read becomes a receiver read
    std::uint8_t command;
    bool external;              // the request names the external receiver
    int blocks;
    int progressMaximum;
    int progressAfterBlock0;    // progress after block n: this + n
    std::uint8_t firstWaitSecs; // waiting period of block 0; later blocks 1 s
    const char *caption;        // progress caption during the read
    const char *success;
    const char *failure;        // a fault of the line or of the store
    MemoryImages::Image MemoryImages::*image;
    bool MemoryImages::*done;
};

namespace reads {

inline constexpr const char *kIdleCaption = "读取进度条";
inline constexpr const char *kNoReply = "通讯失败！请检查连线！";
inline constexpr const char *kWrongLength = "接收数据长度错误！";
inline constexpr std::uint8_t kLaterWaitSecs = 1;
inline constexpr std::uint8_t kExternalSelector = 1;
inline constexpr int kBlockPayload = memmap::kBlockSize;

inline constexpr MemoryRead kHost{false, 13, false, memmap::kHostBlocks, 15, 0, 1,
                                  "正在读取主机内容……", "读取主机内容成功！", "读取主机内容失败！",
                                  &MemoryImages::mainram, &MemoryImages::mainread};
inline constexpr MemoryRead kInternal{true, 14, false, memmap::kReceiverBlocks, 2, 1, 9,
                                      "正在读取内置接收机内容……", "读取内置接收机内容成功！",
                                      "读取内置接收机内容失败！", &MemoryImages::subram, &MemoryImages::subread};
inline constexpr MemoryRead kExternal{true, 14, true, memmap::kReceiverBlocks, 2, 1, 9,
                                      "正在读取外置接收机内容……", "读取外置接收机内容成功！",
                                      "读取外置接收机内容失败！", &MemoryImages::subram, &MemoryImages::subread};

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
