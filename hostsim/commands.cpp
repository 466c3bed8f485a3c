/*
 * Answers requests as the host would: respond() finds the entry of kCommands for the request's
 * code and payload length, runs its check if it has one, then its carry function, which updates
 * HostState and returns a reply payload with a log text. The handlers read payload bytes at fixed
 * positions without testing the length, because the lookup has already fixed it. waitsForKey()
 * runs the same check without changing anything, so that a caller can let the key press happen
 * before respond() takes it from the surroundings.
 */
#include "commands.h"

#include "common/codetables.h"

#include <algorithm>
#include <array>

namespace veluna::hostsim {

using namespace memmap;

namespace {

using Payload = QByteArrayView;

// The cast keeps bytes above 0x7F positive where char is signed: 0xFF reads as 255, not -1. The
// index must lie inside the payload.
int byteAt(Payload payload, int index)
{
    return std::uint8_t(payload[index]);
}

HostAnswer answer(QByteArray payload, QString action)
{
    return {std::move(payload), std::move(action)};
}

// An empty payload is still a reply, and stands for success here; compare ignored(), which has no
// payload at all.
HostAnswer done(const QString &action)
{
    return answer(QByteArray(), action);
}

// The reply is the same single byte as kNoSuchPager and kCallerNotHeld, so only the log text tells
// these cases apart.
HostAnswer refused(const QString &why)
{
    return answer(kRefused, QStringLiteral("refused: ") + why);
}

// Used for requests the host stays silent on: an unknown command, or a memory block or selector
// out of range.
HostAnswer ignored(const QString &why)
{
    return {std::nullopt, QStringLiteral("ignored: ") + why};
}

// Status bytes of the replies that report something other than success.
const QByteArray kNoSuchPager{"\x01", 1};
const QByteArray kNoSuchTable{"\x02", 1};
// The explicit length matters: built from the text alone, the array would end at the zero byte and
// be empty, which is the reply for success.
const QByteArray kRepeaterEmpty{"\x00", 1};
const QByteArray kCallerNotHeld{"\x01", 1};

bool isVoiceUnit(const HostState &state)
{
    return host::isVoiceUnit(state.at(host::kMessageUnitType));
}

// --- pagers -----------------------------------------------------------

constexpr int kPagerNumberHundreds = 100;
constexpr int pagertypes = int(codes::pagertypes.size());
constexpr int kHighestDigit = 9;
// The tone shares a byte with the seventh address digit, so it has to fit in four bits.
constexpr int kHighestTone = 3;

// Checks every field before it counts or stores anything, so a refused write leaves both the
// record and the write counter as they were.
HostAnswer writePager(HostState &state, Payload p, Surroundings &around)
{
    // Positions in the 13-byte payload: the seven address digits take bytes 5 to 11, which puts
    // the tone at 12, the last byte.
    enum { Hundreds, Number, TypeTens, TypeUnits, Polarity, Digits, Tone = Digits + 7 };
    const int hundreds = byteAt(p, Hundreds);
    // Hundreds 1 and number 20 name pager 120.
    const int pager = hundreds * kPagerNumberHundreds + byteAt(p, Number);
    if (hundreds > 1 || pager < 1 || pager > host::kPagerCount)
        return refused(QStringLiteral("pager %1").arg(pager));
    const int tens = byteAt(p, TypeTens), units = byteAt(p, TypeUnits);
    // The type arrives as two decimal digits: 1 and 2 give 12. The bound below keeps it a valid
    // index into codes::pagertypes.
    const int type = tens * 10 + units;
    if (tens > 1 || units > 9 || type >= pagertypes)
        return refused(QStringLiteral("pager type %1 %2").arg(tens).arg(units));
    const int polarity = byteAt(p, Polarity);
    if (polarity > 1)
        return refused(QStringLiteral("polarity %1").arg(polarity));
    std::array<int, 7> digits{};
    for (int i = 0; i < 7; ++i) {
        digits[i] = byteAt(p, Digits + i);
        if (digits[i] > kHighestDigit)
            return refused(QStringLiteral("address digit %1").arg(digits[i]));
    }
    const int tone = byteAt(p, Tone);
    if (tone > kHighestTone)
        return refused(QStringLiteral("tone %1").arg(tone));

    // The counter is raised before the lookup, so the first valid write is number 1. A write
    // listed as dropped gets the reply of a successful one while the state stays unchanged.
    if (around.droppedPagerWrites.contains(++around.pagerWrites))
        return done(QStringLiteral("pager %1 acknowledged, not kept (dropped write %2)").arg(pager).arg(around.pagerWrites));
    const int modelRate = codes::pagertypes[type];
    // The model is in the upper bits and the rate in the low four: 0x21 splits into 2 and 1. The
    // result is dereferenced untested, so an entry added to codes::pagertypes must have a letter.
    const char letter = *codes::letterForModelRate(modelRate >> 4, modelRate & 0x0F);
    const int at = host::pagerRecord(pager);
    // One byte holds both letter and polarity: polarity 0 stores the plain letter, polarity 1 the
    // letter raised by the offset.
    state.put(at + pagerrec::kKind, std::uint8_t(letter + polarity * pagerrec::kNormalPolarityOffset));
    // Two digits go into each byte, the first in the upper half. Digits 1 2 3 4 5 6 7 with tone 2
    // become 0x12 0x34 0x56 here and 0x72 below.
    for (int i = 0; i < 3; ++i)
        state.put(at + pagerrec::kAddress + i, std::uint8_t(digits[2 * i] << 4 | digits[2 * i + 1]));
    state.put(at + pagerrec::kDigit7Tone, std::uint8_t(digits[6] << 4 | tone));
    return done(QStringLiteral("pager %1 written").arg(pager));
}

// A record counts as empty by its kind byte alone, so deleting the same pager twice earns
// kNoSuchPager the second time.
HostAnswer deletePager(HostState &state, Payload p, Surroundings &)
{
    const int pager = byteAt(p, 0);
    if (pager < 1 || pager > host::kPagerCount)
        return refused(QStringLiteral("pager %1").arg(pager));
    const int at = host::pagerRecord(pager);
    if (pagerrec::isEmpty(state.at(at + pagerrec::kKind)))
        return answer(kNoSuchPager, QStringLiteral("no pager %1").arg(pager));
    // The replacement is exactly as long as the record; any other length would shift all the
    // memory behind it.
    state.host.replace(at, host::kPagerRecordSize, QByteArray(host::kPagerRecordSize, char(kErased)));
    return done(QStringLiteral("pager %1 deleted").arg(pager));
}

// --- table callers ----------------------------------------------------

constexpr int kHighestPagerOfTable = tablerec::kFirstNoPager - 1;
// Marks a pager slot of a table caller as unused; it is let through although it is no pager
// number.
constexpr std::uint8_t kNoPager = codes::kNotSet;

int tableNumberOf(const HostState &state, int record)
{
    const int at = host::tableRecord(record);
    return tablerec::tableNumber(state.at(at + tablerec::kTableHigh), state.at(at + tablerec::kTableLow));
}

// Taking the smaller capacity keeps a larger configured value from letting records run past the
// table area. With a capacity of 5, the host is full once five records are counted.
bool tableIsFull(const HostState &state, const Surroundings &around)
{
    return around.memoryFull || state.tableCount() >= std::min(around.tableCapacity, host::kTableCapacity);
}

// Runs before the key press. The fields are judged before the room, so a malformed binding is
// refused even when the memory is full.
std::optional<HostAnswer> checkBinding(const HostState &state, Payload p, const Surroundings &around)
{
    if (byteAt(p, 0) != 0)
        return refused(QStringLiteral("binding byte 0 is %1").arg(byteAt(p, 0)));
    // The high byte comes first: bytes 1 and 2 give table 258.
    const int table = byteAt(p, 1) << 8 | byteAt(p, 2);
    if (table == 0)
        return refused(QStringLiteral("table 0"));
    for (int slot = 0; slot < tablerec::kPagerSlots; ++slot) {
        const int pager = byteAt(p, 3 + slot);
        if (pager != kNoPager && (pager < 1 || pager > kHighestPagerOfTable))
            return refused(QStringLiteral("pager %1 of table %2").arg(pager).arg(table));
    }
    // A full memory is reported by an empty payload, whereas a completed binding returns the
    // caller's code; here empty does not mean success.
    if (tableIsFull(state, around))
        return answer(QByteArray(), QStringLiteral("table callers full"));
    return std::nullopt;
}

// Relies on checkBinding() having passed: the fields are then in range and the record just behind
// the counted ones is free. Records are numbered from 0, so the current count is the new record's
// index.
HostAnswer bindTableCaller(HostState &state, Payload p, Surroundings &around)
{
    const int count = state.tableCount();
    const int at = host::tableRecord(count);
    const QByteArray caller = callerCodeBytes(around.keys.pressNew());
    state.host.replace(at + tablerec::kCallerCode, tablerec::kCallerCodeSize, caller);
    // Payload bytes 1 to 5, the table number and its pagers, are copied in one piece over the five
    // bytes from kTableHigh. Payload order and record layout must therefore stay the same.
    state.host.replace(at + tablerec::kTableHigh, 5, p.sliced(1).toByteArray());
    // The new record takes part in lookups and deletions only through this count.
    state.put(host::kTableCount, std::uint8_t(count + 1));
    return answer(caller, QStringLiteral("caller %1 bound to table %2 as record %3")
                              .arg(QString::fromLatin1(caller.toHex()))
                              .arg(byteAt(p, 1) << 8 | byteAt(p, 2))
                              .arg(count));
}

// Removes every record of the table, as several callers may be bound to one. The others close up
// in their old order: with records for tables 5, 7 and 5, deleting 5 leaves 7 as record 0, two
// erased records behind it and a count of 1.
HostAnswer deleteTableCaller(HostState &state, Payload p, Surroundings &)
{
    const int table = byteAt(p, 0) << 8 | byteAt(p, 1);
    const int count = state.tableCount();
    QByteArray kept;
    for (int record = 0; record < count; ++record)
        if (tableNumberOf(state, record) != table)
            kept.append(state.host.mid(host::tableRecord(record), host::kTableRecordSize));
    const int keptCount = int(kept.size() / host::kTableRecordSize);
    // Nothing matched, which also covers a host without records; the memory is left untouched.
    if (keptCount == count)
        return answer(kNoSuchTable, QStringLiteral("no table %1").arg(table));
    const int area = host::kTableRecordSize * count;
    // Filling up to the old size erases the freed places at the end and keeps the replacement
    // below the same length as the area it covers.
    kept.append(QByteArray(area - kept.size(), char(kErased)));
    state.host.replace(host::kTableRecords, area, kept);
    state.put(host::kTableCount, std::uint8_t(keptCount));
    return done(QStringLiteral("table %1 deleted (%2 records)").arg(table).arg(count - keptCount));
}

// --- repeater ---------------------------------------------------------

QString callerText(CallerCode code)
{
    return QString::fromLatin1(callerCodeBytes(code).toHex());
}

// As for a table binding, an empty payload reports the lack of room, since a successful
// registration returns the caller's code.
std::optional<HostAnswer> checkRepeaterRoom(const HostState &state, Payload, const Surroundings &around)
{
    if (around.memoryFull || state.repeater.size() >= kRepeaterCapacity)
        return answer(QByteArray(), QStringLiteral("repeater full"));
    return std::nullopt;
}

// Pressing a caller that is already held adds no second entry but earns the same reply, so
// removing it once is enough.
HostAnswer registerInRepeater(HostState &state, Payload, Surroundings &around)
{
    const CallerCode caller = around.keys.pressNew();
    if (!state.repeater.contains(caller))
        state.repeater.append(caller);
    return answer(callerCodeBytes(caller), QStringLiteral("repeater serves caller %1").arg(callerText(caller)));
}

// Lets an empty repeater answer at once instead of waiting for a key press that could remove
// nothing.
std::optional<HostAnswer> checkRepeaterHolds(const HostState &state, Payload, const Surroundings &)
{
    if (state.repeater.isEmpty())
        return answer(kRepeaterEmpty, QStringLiteral("repeater empty"));
    return std::nullopt;
}

HostAnswer removeFromRepeater(HostState &state, Payload, Surroundings &around)
{
    // The press may yield no caller, or one the repeater does not hold; the two cases get
    // different status bytes.
    const auto caller = around.keys.pressHeld(state.repeater);
    if (!caller)
        return answer(kRepeaterEmpty, QStringLiteral("repeater empty"));
    if (!state.repeater.removeOne(*caller))
        return answer(kCallerNotHeld, QStringLiteral("repeater does not hold %1").arg(callerText(*caller)));
    return done(QStringLiteral("repeater no longer serves %1").arg(callerText(*caller)));
}

// --- receivers and initialisation -------------------------------------

constexpr int kRxFrequencyCodes = int(codes::rxfreqs.size());
constexpr int kHighestReceiverNumber = 80;

// Only the internal receiver is erased; the external one keeps its contents.
HostAnswer initReceiver(HostState &state, Payload, Surroundings &)
{
    state.eraseReceiver(Receiver::Internal);
    return done(QStringLiteral("internal receiver erased"));
}

HostAnswer initHost(HostState &state, Payload, Surroundings &)
{
    state.eraseHost();
    return done(QStringLiteral("host erased"));
}

// Serves payloads of one and of two bytes, so the second byte may be read only after the size
// test.
HostAnswer setRxFrequency(HostState &state, Payload p, Surroundings &)
{
    const int code = byteAt(p, 0);
    if (code >= kRxFrequencyCodes)
        return refused(QStringLiteral("frequency code %1").arg(code));
    if (p.size() == 2) {
        const int number = byteAt(p, 1);
        if (number < 1 || number > kHighestReceiverNumber)
            return refused(QStringLiteral("receiver %1").arg(number));
    }
    state.receiver(Receiver::Internal)[receiver::kFrequencyCode] = char(code);
    return done(QStringLiteral("receiver frequency code %1").arg(code));
}

HostAnswer setRxNumber(HostState &state, Payload p, Surroundings &)
{
    const int number = byteAt(p, 0);
    if (number < 1 || number > kHighestReceiverNumber)
        return refused(QStringLiteral("receiver %1").arg(number));
    // The number is stored shifted by the offset, so a reader of this memory has to take the
    // offset off again.
    state.receiver(Receiver::Internal)[receiver::kNumber] = char(number + receiver::kNumberOffset);
    return done(QStringLiteral("receiver number %1").arg(number));
}

// --- transmitter, message unit, display -------------------------------

constexpr int kLowestTx = 1000000;  // 100 MHz in 100 Hz units
constexpr int kHighestTx = 5000000; // 500 MHz
// In the same 100 Hz units as the two limits: 125 x 100 Hz.
constexpr int kTxStep = 125;        // 12.5 kHz

// The frequency is three bytes, highest first. 150 MHz is 1500000 units, sent as 0x16 0xE3 0x60;
// it is a multiple of 125 and is stored in the same byte order.
HostAnswer setTxFrequency(HostState &state, Payload p, Surroundings &)
{
    const int units = byteAt(p, 0) << 16 | byteAt(p, 1) << 8 | byteAt(p, 2);
    if (units < kLowestTx || units > kHighestTx || units % kTxStep != 0)
        return refused(QStringLiteral("transmitter %1 x 100 Hz").arg(units));
    state.host.replace(host::kTxFrequency, 3, p.toByteArray());
    state.put(host::kTxFrequencySet, host::kTxIsSet);
    return done(QStringLiteral("transmitter %1 MHz").arg(units / 10000.0, 0, 'f', 4));
}

// Resets only the marker that a frequency is set; the three frequency bytes stay in memory.
HostAnswer clearTxFrequency(HostState &state, Payload, Surroundings &)
{
    state.put(host::kTxFrequencySet, kErased);
    return done(QStringLiteral("transmitter setting cleared"));
}

constexpr int kDisplayModes = 2;
constexpr int kShortestInterval = 2, kLongestInterval = 30;

// Both fields are checked before either is stored, so a refusal never leaves a new mode with an
// old interval.
HostAnswer setDisplay(HostState &state, Payload p, Surroundings &)
{
    const int mode = byteAt(p, 0), interval = byteAt(p, 1);
    if (mode >= kDisplayModes)
        return refused(QStringLiteral("display mode %1").arg(mode));
    if (interval < kShortestInterval || interval > kLongestInterval)
        return refused(QStringLiteral("display interval %1").arg(interval));
    state.put(host::kDisplayMode, std::uint8_t(mode));
    state.put(host::kDisplayInterval, std::uint8_t(interval));
    return done(QStringLiteral("display mode %1, %2 s").arg(mode).arg(interval));
}

// The type stored here decides through isVoiceUnit() whether the later prompt commands are
// accepted. Prompts already in memory are not touched by a change.
HostAnswer setUnitType(HostState &state, Payload p, Surroundings &)
{
    const int type = byteAt(p, 0);
    if (type != host::kVoiceUnit && type != host::kDigitalUnit)
        return refused(QStringLiteral("message unit type %1").arg(type));
    state.put(host::kMessageUnitType, std::uint8_t(type));
    return done(type == host::kVoiceUnit ? QStringLiteral("voice unit") : QStringLiteral("digital unit"));
}

// --- voice prompts ----------------------------------------------------

constexpr int kLanguages = int(codes::kLanguages.size());
// Counts one code more than the word table has entries, so the highest accepted code is no index
// into that table.
constexpr int kInitiatorCodes = int(codes::kCallInitiators.size()) + 1; // the last one has no word
constexpr int kKeyPhraseCodes = int(codes::kKeyPhrases.size());
constexpr int kPlaceCodes = int(codes::kPlaces.size()) + 1;              // the last one has no text

// Accepts the codes 0 to codes - 1, and the mark for a field left unset.
bool codeOrNotSet(int code, int codes)
{
    return code < codes || code == codes::kNotSet;
}

// The payload holds the language, the initiator and then one phrase code per key. Initiator and
// phrases may be left unset, the language may not.
HostAnswer setVoicePrompts(HostState &state, Payload p, Surroundings &)
{
    if (!isVoiceUnit(state))
        return refused(QStringLiteral("digital unit has no voice prompts"));
    bool valid = byteAt(p, 0) < kLanguages && codeOrNotSet(byteAt(p, 1), kInitiatorCodes);
    for (int key = 0; key < host::kKeyCount; ++key)
        valid = valid && codeOrNotSet(byteAt(p, 2 + key), kKeyPhraseCodes);
    if (!valid)
        return refused(QStringLiteral("voice prompts %1").arg(QString::fromLatin1(p.toByteArray().toHex(' '))));
    // The whole payload is copied from the language's place onward, so these settings must lie in
    // memory in payload order.
    state.host.replace(host::kPromptLanguage, int(p.size()), p.toByteArray());
    return done(QStringLiteral("voice prompts %1").arg(QString::fromLatin1(p.toByteArray().toHex(' '))));
}

// Shared by the two handheld commands, which differ only in the memory position they pass. A place
// gets no exemption for codes::kNotSet, unlike the codes in setVoicePrompts().
HostAnswer setHandheldPrompt(HostState &state, int position, Payload p)
{
    if (!isVoiceUnit(state))
        return refused(QStringLiteral("digital unit has no voice prompts"));
    const int place = byteAt(p, 0);
    if (place >= kPlaceCodes)
        return refused(QStringLiteral("place %1").arg(place));
    state.put(position, std::uint8_t(place));
    return done(QStringLiteral("handheld prompt at %1 = place %2").arg(position).arg(place));
}

HostAnswer setHandheldByTable(HostState &state, Payload p, Surroundings &)
{
    return setHandheldPrompt(state, host::kHandheldByTable, p);
}

HostAnswer setHandheldByPager(HostState &state, Payload p, Surroundings &)
{
    return setHandheldPrompt(state, host::kHandheldByPager, p);
}

// --- urge-dish devices ------------------------------------------------

constexpr int kHighestUrgeDish = 9;

// Used for registering and deleting alike. For a registration it means that a bad number is
// refused before anyone is asked to press a key.
std::optional<HostAnswer> checkUrgeDishNumber(const HostState &, Payload p, const Surroundings &)
{
    const int number = byteAt(p, 0);
    if (number < 1 || number > kHighestUrgeDish)
        return refused(QStringLiteral("urge-dish device %1").arg(number));
    return std::nullopt;
}

HostAnswer registerUrgeDish(HostState &state, Payload p, Surroundings &around)
{
    // The device sends a 2-byte code when its key and # are pressed.
    const QByteArray code = callerCodeBytes(around.keys.pressNew()).sliced(1);
    // A number that is already registered takes the new code in place of the old one.
    state.urgeDishes[byteAt(p, 0)] = code;
    return answer(code, QStringLiteral("urge-dish device %1 is %2").arg(byteAt(p, 0)).arg(QString::fromLatin1(code.toHex())));
}

HostAnswer deleteUrgeDish(HostState &state, Payload p, Surroundings &)
{
    // Removing a number that was never registered changes nothing and is still answered as done.
    state.urgeDishes.remove(byteAt(p, 0));
    return done(QStringLiteral("urge-dish device %1 deleted").arg(byteAt(p, 0)));
}

// --- memory reads -----------------------------------------------------

constexpr int kExternalSelector = 1;

// A block out of range gets no reply, not a refusal byte, which would look like a reply with data.
// Block n starts at n x kBlockSize.
HostAnswer readHostBlock(HostState &state, Payload p, Surroundings &)
{
    const int block = byteAt(p, 0);
    if (block >= kHostBlocks)
        return ignored(QStringLiteral("host block %1").arg(block));
    return answer(state.host.mid(block * kBlockSize, kBlockSize), QStringLiteral("host block %1").arg(block));
}

HostAnswer readReceiverBlock(HostState &state, Payload p, Surroundings &)
{
    const int block = byteAt(p, 0);
    // The payload length chooses the receiver: one byte reads the internal one, while the external
    // one needs a second byte holding the selector.
    const bool external = p.size() == 2;
    if (external && byteAt(p, 1) != kExternalSelector)
        return ignored(QStringLiteral("receiver selector %1").arg(byteAt(p, 1)));
    if (block >= kReceiverBlocks)
        return ignored(QStringLiteral("receiver block %1").arg(block));
    const Receiver which = external ? Receiver::External : Receiver::Internal;
    return answer(state.receiver(which).mid(block * kBlockSize, kBlockSize),
                  QStringLiteral("%1 receiver block %2").arg(external ? "external" : "internal").arg(block));
}

// --- the index ----------------------------------------------------------

using Check = std::optional<HostAnswer> (*)(const HostState &, Payload, const Surroundings &);
using Carry = HostAnswer (*)(HostState &, Payload, Surroundings &);

// One accepted form of a request. A null check means there is nothing to settle beforehand. An
// entry whose carry function takes a key press must set waitsForKey, or its caller is not told to
// wait for one.
struct Command {
    std::uint8_t code;
    int payloadLength;
    bool waitsForKey; // someone presses a key on a device first
    Check check;      // answers at once (refusal, no room) before any key press
    Carry carry;
};

// Code and length together form the key: code 3 binds a table caller with six bytes and registers
// in the repeater with none. A function that accepts two lengths is listed once for each. The
// array size must match the entries: a size too large would leave entries with a null carry
// function.
constexpr std::array<Command, 23> kCommands = {{
    {1, 13, false, nullptr, writePager},
    {2, 1, false, nullptr, setRxNumber},
    {3, 6, true, checkBinding, bindTableCaller},
    {3, 0, true, checkRepeaterRoom, registerInRepeater},
    {4, 1, false, nullptr, deletePager},
    {7, 2, false, nullptr, deleteTableCaller},
    {7, 0, true, checkRepeaterHolds, removeFromRepeater},
    {8, 0, false, nullptr, initReceiver},
    {9, 0, false, nullptr, initHost},
    {10, 1, false, nullptr, setRxFrequency},
    {10, 2, false, nullptr, setRxFrequency},
    {11, 3, false, nullptr, setTxFrequency},
    {11, 0, false, nullptr, clearTxFrequency},
    {12, 2, false, nullptr, setDisplay},
    {13, 1, false, nullptr, readHostBlock},
    {14, 1, false, nullptr, readReceiverBlock},
    {14, 2, false, nullptr, readReceiverBlock},
    {17, 1, true, checkUrgeDishNumber, registerUrgeDish},
    {18, 1, false, checkUrgeDishNumber, deleteUrgeDish},
    {19, 1, false, nullptr, setUnitType},
    {20, 5, false, nullptr, setVoicePrompts},
    {21, 1, false, nullptr, setHandheldByTable},
    {22, 1, false, nullptr, setHandheldByPager},
}};

// The pointer refers into the constant table and stays valid for the whole run; null means that no
// entry has both this code and this length.
const Command *findCommand(std::uint8_t code, int payloadLength)
{
    const auto found = std::find_if(kCommands.begin(), kCommands.end(), [&](const Command &c) {
        return c.code == code && c.payloadLength == payloadLength;
    });
    return found == kCommands.end() ? nullptr : &*found;
}

} // namespace

// Looks at code and length only; a known request can still be refused for its field values.
bool isKnownRequest(std::uint8_t command, int payloadLength)
{
    return findCommand(command, payloadLength) != nullptr;
}

// False when the check already has an answer, such as a refusal or full memory, because respond()
// then replies without taking a press. For a request this returns true for, one press is consumed
// by respond().
bool waitsForKey(const HostState &state, const frame::Request &request, const Surroundings &around)
{
    const Command *command = findCommand(request.command, int(request.payload.size()));
    return command && command->waitsForKey && !(command->check && command->check(state, request.payload, around));
}

std::optional<int> tableOfBinding(const frame::Request &request)
{
    const Command *command = findCommand(request.command, int(request.payload.size()));
    // The code alone would not do, as the repeater registration shares it; the carry function
    // identifies the binding. The table number is returned unchecked and may be 0.
    if (!command || command->carry != bindTableCaller)
        return std::nullopt;
    return byteAt(request.payload, 1) << 8 | byteAt(request.payload, 2);
}

// Runs the check again even if waitsForKey() did so earlier, since the state may have changed in
// between. The carry functions can therefore depend on their check having just passed.
HostAnswer respond(HostState &state, const frame::Request &request, Surroundings &around)
{
    const Command *command = findCommand(request.command, int(request.payload.size()));
    if (!command)
        return ignored(QStringLiteral("command %1 with %2 payload bytes").arg(request.command).arg(request.payload.size()));
    if (command->check)
        if (auto early = command->check(state, request.payload, around))
            return *early;
    return command->carry(state, request.payload, around);
}

} // namespace veluna::hostsim
