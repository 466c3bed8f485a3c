// Payloads of the voice caller prompts (command 20) and the handheld caller
// prompts (commands 21 and 22), and what stops them before anything is sent.
#include "core/commands/handheldrequest.h"
#include "core/commands/voicepromptrequest.h"

#include "common/codetables.h"

#include <functional>
#include <gtest/gtest.h>

namespace veluna {
namespace {

using voiceprompt::PromptFields;

// The window's lists as it opens: 中文发音, 桌, 点菜, 加水 (ticked), 买单 (ticked).
PromptFields defaults()
{
    // Each index goes into the payload as it stands, so 0, 1, 3, 4, 7 give 0001030407. Keys 2 and
    // 3 carry a tick where the initiator and key 1 carry a text; that is what later tells an unset
    // field from a wrong one.
    return {
        .language = 0,
        .initiator = {.text = QStringLiteral("桌"), .index = 1},
        .key1 = {.text = QStringLiteral("点菜"), .index = 3},
        .key2 = {.checked = true, .index = 4},
        .key3 = {.checked = true, .index = 7},
    };
}

// A case edits a fresh copy of the defaults, so its expected payload departs from 0001030407 only
// in the bytes of the fields it touches.
struct PromptCase {
    const char *what;
    std::function<void(PromptFields &)> change;
    const char *payload; // hex; null: the request fails, nothing is sent
};

// The payload holds one byte per field: language, initiator, key 1, key 2, key 3. An index of -1
// alone does not mean unset. The initiator and key 1 become FF when their text is empty as well;
// keys 2 and 3 become FF when unticked, whatever their index. The language has no unset code, so
// -1 there fails the request.
TEST(VoicePromptRequest, FiveCodesOr255ForWhatIsNotSet)
{
    // With index -1 this is a text outside the list, which fails where an empty text would give
    // FF. The lambdas that use it hold it by reference, so it has to outlive the cases.
    const QString typed = QStringLiteral("桌子");
    const PromptCase cases[] = {
        {"defaults", [](PromptFields &) {}, "0001030407"},
        {"English numbers", [](PromptFields &f) { f.language = 1; }, "0101030407"},
        {"Table", [](PromptFields &f) { f.initiator = {QStringLiteral("Table"), 8}; }, "0008030407"},
        {"Callsfor", [](PromptFields &f) { f.key1 = {QStringLiteral("Callsfor"), 15}; }, "00010F0407"},
        {"酒水 between 加水 and 茶水", [](PromptFields &f) { f.key2.index = 5; f.key3.index = 6; }, "0001030506"},
        {"取消 is code 0, not unset", [](PromptFields &f) { f.key3.index = 0; }, "0001030400"},
        {"initiator emptied", [](PromptFields &f) { f.initiator = {QString(), -1}; }, "00FF030407"},
        {"key 1 emptied", [](PromptFields &f) { f.key1 = {QString(), -1}; }, "0001FF0407"},
        {"key 2 cleared", [](PromptFields &f) { f.key2.checked = false; }, "000103FF07"},
        {"key 3 cleared", [](PromptFields &f) { f.key3.checked = false; }, "00010304FF"},
        {"typed key 2 while cleared", [](PromptFields &f) { f.key2 = {false, -1}; }, "000103FF07"},
        {"typed key 3 while cleared", [](PromptFields &f) { f.key3 = {false, -1}; }, "00010304FF"},
        {"nothing set but the language",
         [](PromptFields &f) {
             f.initiator = {QString(), -1};
             f.key1 = {QString(), -1};
             // Both keys keep their indices 4 and 7; clearing the tick is enough to turn them into
             // FF.
             f.key2.checked = f.key3.checked = false;
         },
         "00FFFFFFFF"},
        {"typed language", [](PromptFields &f) { f.language = -1; }, nullptr},
        {"typed initiator", [&](PromptFields &f) { f.initiator = {typed, -1}; }, nullptr},
        {"typed key 1", [&](PromptFields &f) { f.key1 = {typed, -1}; }, nullptr},
        {"typed key 2 while ticked", [](PromptFields &f) { f.key2.index = -1; }, nullptr},
        {"typed key 3 while ticked", [](PromptFields &f) { f.key3.index = -1; }, nullptr},
        {"only the failing list counts", [](PromptFields &f) { f.key2 = {false, -1}; f.key3.index = -1; }, nullptr},
        {"an initiator past the list", [](PromptFields &f) { f.initiator.index = 9; }, nullptr},
        {"a phrase past the list", [](PromptFields &f) { f.key1.index = 16; }, nullptr},
    };
    for (const PromptCase &c : cases) {
        SCOPED_TRACE(c.what);
        PromptFields fields = defaults();
        c.change(fields);
        const BuiltRequest request = voiceprompt::promptRequest(fields);
        // A field that has no code is a plain failure: it brings neither a refusal nor a question
        // with it.
        EXPECT_FALSE(request.refusal);
        EXPECT_FALSE(request.question);
        if (c.payload) {
            EXPECT_FALSE(request.failed);
            // toHex gives lower-case digits, while the cases spell theirs in upper case.
            EXPECT_EQ(request.payload.toHex().toUpper(), c.payload);
        } else {
            EXPECT_TRUE(request.failed);
            // Nothing half-built is left over, even when the bad field is the last one and the
            // four before it were good.
            EXPECT_TRUE(request.payload.isEmpty());
        }
    }
}

TEST(VoicePromptRequest, EveryEntryIsItsIndex)
{
    for (std::size_t entry = 0; entry < codes::kKeyPhrases.size(); ++entry) {
        PromptFields fields = defaults();
        fields.key1 = {QString::fromUtf8(codes::kKeyPhrases[entry].chinese), int(entry)};
        // Byte 2 is key 1, behind the language and the initiator; the initiator loop below looks
        // at byte 1 for the same reason.
        EXPECT_EQ(quint8(voiceprompt::promptRequest(fields).payload.at(2)), entry);
    }
    for (std::size_t entry = 0; entry < codes::kCallInitiators.size(); ++entry) {
        PromptFields fields = defaults();
        fields.initiator = {QString::fromUtf8(codes::kCallInitiators[entry].chinese), int(entry)};
        EXPECT_EQ(quint8(voiceprompt::promptRequest(fields).payload.at(1)), entry);
    }
}

TEST(HandheldPromptRequest, ThePlaceOrNothing)
{
    struct Case {
        int place;
        const char *payload; // null: fails
    };
    // The accepted places are 0 to 2, sent as a single byte; -1 and 3 are the nearest values on
    // either side.
    const Case cases[] = {{0, "00"}, {1, "01"}, {2, "02"}, {-1, nullptr}, {3, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        const BuiltRequest request = handheld::placeRequest(c.place);
        EXPECT_FALSE(request.refusal);
        EXPECT_EQ(request.failed, c.payload == nullptr);
        EXPECT_EQ(request.payload.toHex().toUpper(), c.payload ? c.payload : "");
    }
}

TEST(PromptRules, ADigitalUnitsRefusalIsAnyReplyButAnEmptyOne)
{
    struct Case {
        const char *what;
        const CommandRules &rules;
        std::uint8_t command;
        const char *success;
        const char *failure;
    };
    const Case cases[] = {
        {"voice prompts", voiceprompt::kPrompts, 20, "语音信息机中关于呼叫器的设置成功！", "设置呼叫器的语音提示类型失败!"},
        {"by table", handheld::kByTable, 21, "设置成功！", "设置手持呼叫器的语音提示类型失败!"},
        {"by pager", handheld::kByPager, 22, "设置成功！", "设置手持呼叫器的语音提示类型失败!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rules.command, c.command);
        EXPECT_STREQ(judgeReply(c.rules, true, 0, 0).text, c.success);
        EXPECT_STREQ(judgeReply(c.rules, true, 0, 0).title, "OK");
        // The pairs are a reply's length and first byte. A length of 1 or more is a refusal
        // whatever the byte says: {1, 0} and {2, 0} make sure that a zero byte is not taken for
        // success.
        for (const auto &[length, firstByte] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{2, 0}, std::pair{255, 9}}) {
            const Outcome &refused = judgeReply(c.rules, true, length, std::uint8_t(firstByte));
            EXPECT_EQ(refused.box, OutcomeBox::Plain);
            EXPECT_STREQ(refused.title, "ERR");
            EXPECT_STREQ(refused.text, "当前信息机类型为数字机，设置失败！");
        }
        // Length 0 and byte 0 are also what success looks like above. Only the false, for no reply
        // at all, makes this the timeout, so that flag must be judged before the length.
        EXPECT_EQ(judgeReply(c.rules, false, 0, 0).box, OutcomeBox::Error);
        EXPECT_STREQ(judgeReply(c.rules, false, 0, 0).text, "超时没有返回数据!!");
        EXPECT_EQ(c.rules.failure.box, OutcomeBox::Error);
        EXPECT_STREQ(c.rules.failure.text, c.failure);
    }
}

} // namespace
} // namespace veluna
