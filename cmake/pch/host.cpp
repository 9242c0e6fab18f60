// The host of a precompiled header: compiles nothing of its own.
