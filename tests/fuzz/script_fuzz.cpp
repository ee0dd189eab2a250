// Fuzz target of the engine: the input is a whole command script on standard
// input; every run must end with a listing, never crash, hang or read out of
// bounds. Runs happen in a private temporary directory, since scripts may
// name files to read or write; it holds an 8 x 8 distance matrix, so that
// scripts reading "points8.dat" reach the mapping procedure.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/util/sections.h"

namespace {

constexpr char kPoints8[] =
    "0.0000 3.2582 6.5914 3.7719 5.3358 7.8550 3.8552 5.7047\n"
    "3.2582 0.0000 9.5379 5.2509 7.0943 8.8796 6.9050 8.7728\n"
    "6.5914 9.5379 0.0000 8.6378 5.3062 7.9606 5.2324 5.3741\n"
    "3.7719 5.2509 8.6378 0.0000 7.1194 8.9245 4.9316 5.0041\n"
    "5.3358 7.0943 5.3062 7.1194 0.0000 3.0371 7.0488 6.6325\n"
    "7.8550 8.8796 7.9606 8.9245 3.0371 0.0000 9.8888 8.8764\n"
    "3.8552 6.9050 5.2324 4.9316 7.0488 9.8888 0.0000 3.5616\n"
    "5.7047 8.7728 5.3741 5.0041 6.6325 8.8764 3.5616 0.0000\n";

void enterScratchDirectory() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  std::string templ = (std::filesystem::temp_directory_path() / "korva-fuzz-XXXXXX").string();
  if (mkdtemp(templ.data()) && chdir(templ.c_str()) == 0) std::ofstream("points8.dat") << kPoints8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enterScratchDirectory();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream results;
  std::ostringstream listing;
  // A smaller workspace than the program's keeps each run fast under the
  // sanitizers; the data section checks its requests against what was taken.
  constexpr size_t kFuzzWorkspaceWords = 1 << 18;
  engine::runEngine(in, results, &listing, kFuzzWorkspaceWords);
  return 0;
}
