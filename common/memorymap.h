#pragma once
// The memory of the host unit and of its receivers, declared once: the
// reader's decoders and the host model both lay records out from here, and
// read a stored value by the rules beside its place.
#include <cstdint>

namespace veluna::memmap {

inline constexpr int kBlockSize = 128;
inline constexpr int kHostSize = 2048;
inline constexpr int kHostBlocks = kHostSize / kBlockSize;
inline constexpr int kReceiverSize = 256;
inline constexpr int kReceiverBlocks = kReceiverSize / kBlockSize;
// Positions of the program's images (transfer buffer, host and receiver copies).
inline constexpr int kImagePositions = 2501;
// An erased cell.
inline constexpr std::uint8_t kErased = 0xFF;

namespace host {
inline constexpr int kPagerRecords = 0;
inline constexpr int kPagerRecordSize = 5;
inline constexpr int kPagerCount = 40;
inline constexpr int kTableRecords = 200;
inline constexpr int kTableRecordSize = 8;
inline constexpr int kTableCapacity = 228;
inline constexpr int kPromptLanguage = 2024;   // 0 Chinese, 1 English
inline constexpr int kCallInitiator = 2025;    // 0..8 a word, 9 none
inline constexpr int kKeyPhrases = 2026;       // keys 1..3 at 2026..2028, 0..15
inline constexpr int kKeyCount = 3;
inline constexpr int kHandheldByTable = 2029;  // 0..2 a place, 3 none
inline constexpr int kHandheldByPager = 2030;
inline constexpr int kDisplayMode = 2031;
inline constexpr int kDisplayInterval = 2032;
inline constexpr int kTxFrequency = 2042;      // 24 bits, high byte first, 100 Hz units
inline constexpr int kTxFrequencySet = 2045;   // exactly 1: set
inline constexpr std::uint8_t kTxIsSet = 1;
inline constexpr double kTxUnitsPerMHz = 10000.0;
inline constexpr int kMessageUnitType = 2046;  // 0 voice, other digital
inline constexpr std::uint8_t kVoiceUnit = 0;
inline constexpr std::uint8_t kDigitalUnit = 0xFF; // what the host stores for a digital unit
inline constexpr int kTableCount = 2047;       // 1..228 in use

// The transmitter frequency holds a value only when its flag is exactly 1.
constexpr bool txFrequencyIsSet(std::uint8_t flag) { return flag == kTxIsSet; }
// The transmitter frequency in 100 Hz units from its three bytes.
constexpr int txUnits(std::uint8_t high, std::uint8_t middle, std::uint8_t low)
{
    return high << 16 | middle << 8 | low;
}
constexpr bool isVoiceUnit(std::uint8_t type) { return type == kVoiceUnit; }
// The table-caller records in use: the stored count, or 0 when it is outside 1..228.
constexpr int tableRecordsInUse(std::uint8_t count) { return count <= kTableCapacity ? count : 0; }

// First byte of the record of pager n (1..40).
constexpr int pagerRecord(int pager) { return kPagerRecords + kPagerRecordSize * (pager - 1); }
// First byte of table-caller record i (0..227).
constexpr int tableRecord(int index) { return kTableRecords + kTableRecordSize * index; }
static_assert(tableRecord(kTableCapacity) == kPromptLanguage);
static_assert(pagerRecord(kPagerCount + 1) == kTableRecords);
} // namespace host

// Pager record, 5 bytes.
namespace pagerrec {
inline constexpr int kKind = 0;          // letter code, +32 for normal polarity; 0 or FF empty
inline constexpr int kAddress = 1;       // digits 1..6 as nibbles in bytes 1..3
inline constexpr int kDigit7Tone = 4;    // digit 7 high nibble, tone low nibble
inline constexpr int kNormalPolarityOffset = 32;
inline constexpr int kFirstNormalPolarity = 97; // values from here on are normal polarity

constexpr bool isEmpty(std::uint8_t kind) { return kind == 0 || kind == kErased; }
constexpr bool isNormalPolarity(std::uint8_t kind) { return kind >= kFirstNormalPolarity; }
// The letter code of the pager's model and rate.
constexpr int modelCode(std::uint8_t kind) { return isNormalPolarity(kind) ? kind - kNormalPolarityOffset : kind; }
} // namespace pagerrec

// Table-caller record, 8 bytes.
namespace tablerec {
inline constexpr int kCallerCode = 0;    // 3 bytes
inline constexpr int kCallerCodeSize = 3;
inline constexpr int kTableHigh = 3;
inline constexpr int kTableLow = 4;
inline constexpr int kPagers = 5;        // 3 bytes, 200 or more: none
inline constexpr int kPagerSlots = 3;
inline constexpr int kFirstNoPager = 200;

// The table number, high byte first.
constexpr int tableNumber(std::uint8_t high, std::uint8_t low) { return high << 8 | low; }
constexpr bool isNoPager(std::uint8_t slot) { return slot >= kFirstNoPager; }
} // namespace tablerec

namespace receiver {
inline constexpr int kFrequencyCode = 250; // 0..7, 8 or more factory default
inline constexpr int kNumber = 255;        // number + 2; below 3 not set
inline constexpr int kNumberOffset = 2;
} // namespace receiver

} // namespace veluna::memmap
