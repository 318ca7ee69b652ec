#pragma once

#include <functional>
#include <string>
#include <vector>

namespace levelcheck {

// Runs `work` for each of `count` jobs, each in a forked process, `width` at a time, and returns what each
// wrote, in the order of the jobs. A job that crashes returns an empty text.
std::vector<std::string> runInProcesses(int count, int width,
                                        const std::function<std::string(int job)>& work);

}  // namespace levelcheck
