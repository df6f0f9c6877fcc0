#pragma once

// Bounds how deep groups in groups and objects embedded in objects are followed. A damaged
// or hostile document could nest them deep enough to exhaust the stack; past the limit the
// file fails with a dispatch error that names the reason.
class CNestingGuard {
public:
    CNestingGuard();
    ~CNestingGuard();
    CNestingGuard(const CNestingGuard&) = delete;
    CNestingGuard& operator=(const CNestingGuard&) = delete;

    static int Depth();
};
