/*
 * Runs jobs in forked children and collects the text that each sends back through a pipe of its
 * own. The parent starts children up to the width, waits for any one to exit, and then reads its
 * pipe. A map from process id to job number puts each text in its job's place, in whatever order
 * the children end.
 */
#include "levelcheck/process_pool.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/core/log.h"

namespace levelcheck {
namespace {

struct Running {
  int job;
  int output;  // the read end of its pipe
};

[[noreturn]] void runChild(int job, int output, const std::function<std::string(int)>& work) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const std::string text = work(job);
  // write() may take only part of the text, so it is repeated from where it stopped.
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t step = write(output, text.data() + written, text.size() - written);
    if (step <= 0) break;
    written += static_cast<std::size_t>(step);
  }
  close(output);
  std::fflush(nullptr);
  // Leaves without running the exit handlers and static destructors inherited from the parent.
  _exit(EXIT_SUCCESS);
}

std::string readAll(int input) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(input, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  close(input);
  return text;
}

}  // namespace

std::vector<std::string> runInProcesses(int count, int width, const std::function<std::string(int)>& work) {
  std::vector<std::string> outputs(static_cast<std::size_t>(count));
  std::map<pid_t, Running> running;
  int next = 0;
  while (next < count || !running.empty()) {
    while (next < count && std::ssize(running) < width) {
      int ends[2];
      if (pipe(ends) != 0) throw engine::Error("cannot make a pipe: {}", std::strerror(errno));
      // Otherwise the child would inherit unflushed output and print it a second time.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw engine::Error("cannot fork: {}", std::strerror(errno));
      if (child == 0) {
        close(ends[0]);
        runChild(next, ends[1], work);
      }
      // While the parent held this end open, readAll() would never see the end of the pipe.
      close(ends[1]);
      running[child] = {.job = next++, .output = ends[0]};
    }
    // A child writes less than a pipe holds, and so exits before its output is read.
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) throw engine::Error("cannot wait for a job: {}", std::strerror(errno));
    const auto finished = running.find(done);
    if (finished == running.end()) continue;
    std::string text = readAll(finished->second.output);
    outputs[static_cast<std::size_t>(finished->second.job)] = WIFEXITED(status) ? std::move(text) : "";
    running.erase(finished);
  }
  return outputs;
}

}  // namespace levelcheck
