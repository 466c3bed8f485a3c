#pragma once
// The windows the main window has opened (the read window, the prompt
// windows), found among its children: the one window of its kind, none
// before the first opening, and none either when a second one was made.
#include "windows/main/form1.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"
#include "windows/read/form3.h"

namespace veluna::test {

template <class Window>
Window *openedWindow(const Form1 &main)
{
    const QList<Window *> found = main.findChildren<Window *>(QString(), Qt::FindDirectChildrenOnly);
    return found.size() == 1 ? found.front() : nullptr;
}

inline form3 *readWindowOf(const Form1 &main)
{
    return openedWindow<form3>(main);
}
inline form5 *voicePromptWindowOf(const Form1 &main)
{
    return openedWindow<form5>(main);
}
inline Form6 *handheldPromptWindowOf(const Form1 &main)
{
    return openedWindow<Form6>(main);
}

} // namespace veluna::test
