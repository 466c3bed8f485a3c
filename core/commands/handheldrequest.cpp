/*
 * Builds the one-byte payload that carries a calling place, and defines two rule sets that differ
 * only in their command code.
 */
#include "handheldrequest.h"

#include "promptreplies.h"

#include "common/codetables.h"

namespace veluna::handheld {

namespace {

constexpr char kFailedText[] = QT_TRANSLATE_NOOP("veluna", "设置手持呼叫器的语音提示类型失败!");

// Row order matters: an empty reply stops at the first row, and a reply of any other length falls
// to the refusal.
constexpr ReplyCase kReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "设置成功！"))},
    {.outcome = prompts::kDigitalUnitRefusal},
};

constexpr CommandRules rulesOf(std::uint8_t command)
{
    return {
        .command = command,
        .tries = 2,
        .waitsecs = 1,
        .timeout = errorBox(kTimeoutText),
        .replies = kReplies,
        .failure = errorBox(kFailedText),
    };
}

} // namespace

BuiltRequest placeRequest(int place)
{
    // An index of -1 must be caught before the cast, which would turn it into a huge size_t.
    if (place < 0 || std::size_t(place) >= codes::kPlaces.size())
        return failedRequest();
    return sending(QByteArray(1, char(place)));
}

const CommandRules kByTable = rulesOf(21);
const CommandRules kByPager = rulesOf(22);

} // namespace veluna::handheld
