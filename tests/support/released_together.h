#pragma once

#include <functional>

// Runs the work on several threads that start at the same moment and waits
// for all of them: each is a workstation of its own, racing the others.
void releasedTogether(int threads, const std::function<void(int index)>& work);
