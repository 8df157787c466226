#pragma once

// What a sub-form writes back for a stored value that it shows rounded, clamped or tidied
// (70.25 kg shown as 70.2, an eye colour it has no name for shown as "Unknown"): the value as
// loaded while the form still shows what loading showed, else what the form shows now. An edit
// of nothing then equals the stored patient, and a value is rewritten only when the operator
// changed it.
template <class T>
T loadedUnlessChanged(const T &aShown, const T &aShownWhenLoaded, const T &aLoaded)
{
    return aShown == aShownWhenLoaded ? aLoaded : aShown;
}
