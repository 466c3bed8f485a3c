/*
 * Turns five list choices into the five bytes of command 20. A helper for each kind of list yields
 * a code, 255 for a list left unset on purpose, or nothing for a list that counts but has no valid
 * entry; one such gap fails the whole request.
 */
#include "voicepromptrequest.h"

#include "promptreplies.h"

#include "common/codetables.h"

#include <optional>

namespace veluna::voiceprompt {

namespace {

using Code = std::optional<std::uint8_t>;

// The code of a chosen entry of a list of `entries`; nothing when none is chosen.
Code entryCode(int index, std::size_t entries)
{
    if (index < 0 || std::size_t(index) >= entries)
        return std::nullopt;
    return std::uint8_t(index);
}

Code clearableCode(const ClearableList &list, std::size_t entries)
{
    if (list.text.isEmpty())
        return codes::kNotSet;
    return entryCode(list.index, entries);
}

Code keyCode(const KeyList &list)
{
    if (!list.checked)
        return codes::kNotSet;
    return entryCode(list.index, codes::kKeyPhrases.size());
}

constexpr ReplyCase kReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "语音信息机中关于呼叫器的设置成功！"))},
    {.outcome = prompts::kDigitalUnitRefusal},
};

} // namespace

BuiltRequest promptRequest(const PromptFields &fields)
{
    // The order here is the byte order. Language 0, an emptied initiator, key 1 at 3, key 2
    // unticked and key 3 at 7 give 00 FF 03 FF 07.
    const Code payload[] = {
        entryCode(fields.language, codes::kLanguages.size()),
        clearableCode(fields.initiator, codes::kCallInitiators.size()),
        clearableCode(fields.key1, codes::kKeyPhrases.size()),
        keyCode(fields.key2),
        keyCode(fields.key3),
    };
    QByteArray bytes;
    for (const Code &code : payload) {
        // Tests whether there is a code, not its value, so code 0 passes.
        if (!code)
            return failedRequest();
        bytes += char(*code);
    }
    return sending(bytes);
}

const CommandRules kPrompts{
    .command = 20,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText),
    .replies = kReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "设置呼叫器的语音提示类型失败!")),
};

} // namespace veluna::voiceprompt
