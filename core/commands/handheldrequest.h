#pragma once
// The handheld caller prompts without their window: the calling place of
// calls by table number (command 21) and by pager number (command 22).
#include "core/commands/commandrequest.h"

namespace veluna::handheld {

// The places the window's lists show when it opens: 厨房 for calls by
// table number, 总台 for calls by pager number.
inline constexpr int kDefaultPlaceByTable = 0;
inline constexpr int kDefaultPlaceByPager = 1;

// The place's code; a list without a chosen entry (-1) fails the request.
BuiltRequest placeRequest(int place);

extern const CommandRules kByTable; // command 21
extern const CommandRules kByPager; // command 22

} // namespace veluna::handheld
