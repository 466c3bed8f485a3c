#pragma once
// The voice caller prompts without their window: the five codes of
// command 20 taken from the window's lists, and the command's outcomes.
#include "core/commands/commandrequest.h"

#include <QString>

namespace veluna::voiceprompt {

// A list the operator leaves unset by emptying its text.
struct ClearableList {
    QString text;
    int index = -1; // the chosen entry, -1 when none
};

// A key's list, which counts only while the key's checkbox is ticked.
struct KeyList {
    bool checked = true;
    int index = -1;
};

struct PromptFields {
    int language = -1;
    ClearableList initiator;
    ClearableList key1;
    KeyList key2;
    KeyList key3;
};

// The entries the window's lists show when it opens: 中文发音, 桌, 点菜,
// 加水, 买单, both keys ticked.
struct ListDefaults {
    int language = 0;
    int initiator = 1;
    int key1 = 3;
    int key2 = 4;
    int key3 = 7;
};
inline constexpr ListDefaults kListDefaults{};

// Command 20: language, call initiator, key 1, key 2, key 3 (255: not set).
// A list that counts and has no entry chosen fails the request.
BuiltRequest promptRequest(const PromptFields &fields);

extern const CommandRules kPrompts;

} // namespace veluna::voiceprompt
