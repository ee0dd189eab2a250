// Runs a built program as a child process under a memory and a time limit,
// for tests of what a program does with inputs that would exhaust either.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/preprocessor/scratch_dir.h"

// The address-space limit cannot apply under AddressSanitizer, which reserves
// terabytes of address space for itself; the time limit still does.
#if defined(__SANITIZE_ADDRESS__)
#define BRIX_TEST_ADDRESS_LIMIT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIX_TEST_ADDRESS_LIMIT 0
#endif
#endif
#ifndef BRIX_TEST_ADDRESS_LIMIT
#define BRIX_TEST_ADDRESS_LIMIT 1
#endif

struct ChildOutcome {
  int exitStatus = -1;  // -1 when the child did not exit by itself
  int signal = 0;       // the signal that ended it, 0 when it exited
  std::string err;      // what it wrote on standard error
};

// Runs BRIX_BIN_DIR/program with args in dir, with at most `kilobytes` of
// address space and `seconds` of time; standard input is empty, standard
// output discarded.
inline ChildOutcome runChildWithin(const std::string& program,
                                   const std::vector<std::string>& args, const ScratchDir& dir,
                                   long kilobytes, int seconds = 30) {
  const std::string path = std::string(BRIX_BIN_DIR) + "/" + program;
  const std::filesystem::path errFile = dir / "child.err";
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        chdir(dir.path().c_str()) != 0)
      _exit(127);
    if (BRIX_TEST_ADDRESS_LIMIT) {
      const rlim_t bytes = static_cast<rlim_t>(kilobytes) << 10;
      const rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_AS, &limit);
    }
    alarm(static_cast<unsigned>(seconds));  // the timer outlives exec
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ChildOutcome outcome;
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  outcome.err = dir.read("child.err");
  return outcome;
}

// The same with at most `megabytes` of address space.
inline ChildOutcome runChild(const std::string& program, const std::vector<std::string>& args,
                             const ScratchDir& dir, int megabytes = 64, int seconds = 30) {
  return runChildWithin(program, args, dir, long{megabytes} << 10, seconds);
}

// Runs the program again and again with its address space limited to `step`, 2 step, ...
// kilobytes more than it needs to start and tell that a file is missing (its runtime and heap at
// work), until a run succeeds or the addition passes `most`: the outcomes in order. Where the
// memory runs out, in turn, depends on the limit: the reading, the computing, the threads.
inline std::vector<ChildOutcome> sweepAddressSpace(const std::string& program,
                                                   const std::vector<std::string>& args,
                                                   const ScratchDir& dir, long most, long step) {
  const auto started = [&](long kilobytes) {
    const ChildOutcome out = runChildWithin(program, {"missing.in"}, dir, kilobytes);
    return out.exitStatus == 1 && out.err.find("missing.in") != std::string::npos;
  };
  long start = step;
  while (start < (long{1} << 20) && !started(start)) start += step;
  std::vector<ChildOutcome> outcomes;
  for (long more = step; more <= most; more += step) {
    outcomes.push_back(runChildWithin(program, args, dir, start + more));
    if (outcomes.back().exitStatus == 0) break;
  }
  return outcomes;
}

// A sweep's outcomes end cleanly: each refusal (at least one) with exit status 1 and
// `diagnostic`, never by a signal, and the last run succeeds.
inline ::testing::AssertionResult endCleanly(const std::vector<ChildOutcome>& outcomes,
                                             const std::string& diagnostic) {
  bool refused = false;
  for (size_t k = 0; k < outcomes.size(); ++k) {
    const ChildOutcome& out = outcomes[k];
    if (out.signal != 0 || (out.exitStatus != 0 && (out.exitStatus != 1 || out.err != diagnostic)))
      return ::testing::AssertionFailure() << "run " << k << ": signal " << out.signal
                                           << ", exit status " << out.exitStatus << ": " << out.err;
    refused = refused || out.exitStatus == 1;
  }
  if (!refused) return ::testing::AssertionFailure() << "no run met the shortage";
  if (outcomes.empty() || outcomes.back().exitStatus != 0)
    return ::testing::AssertionFailure() << "no run had memory enough";
  return ::testing::AssertionSuccess();
}
