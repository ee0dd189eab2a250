// The soak test: long random sessions of the workbench (soak_session.h). The short run of the
// test suite takes about 30 seconds over several seeds; $BRIXVIEW_SOAK_SECONDS sets another
// length (a long run under the sanitizers) and $BRIXVIEW_SOAK_SEED its first seed. Seeds that
// once found a fault are replayed as they were.
#include "tests/workbench/ui/soak_session.h"

#include <iostream>

namespace brixview::ui {
namespace {

double SoakSeconds() {
  bool ok = false;
  const double seconds = qEnvironmentVariable("BRIXVIEW_SOAK_SECONDS").toDouble(&ok);
  return ok && seconds > 0 ? seconds : 30;
}

unsigned FirstSeed() {
  bool ok = false;
  const unsigned seed = qEnvironmentVariable("BRIXVIEW_SOAK_SEED").toUInt(&ok);
  return ok ? seed : 1;
}

// Each session from a new seed, a window of its own, until the time is up; a session lasts a
// few seconds, so that many seeds and many starts are tried.
TEST(Soak, RandomSessionsFromSeeds) {
  const double seconds = SoakSeconds();
  QElapsedTimer elapsed;
  elapsed.start();
  for (unsigned seed = FirstSeed(); elapsed.elapsed() < seconds * 1000; ++seed) {
    class Session : public SoakSession {
     public:
      void TestBody() override {}
      using SoakSession::Soak;
      using SoakSession::StepsMade;
      using SoakSession::SetUp;
      using SoakSession::TearDown;
    } session;
    session.SetUp();
    if (testing::Test::HasFatalFailure()) return;
    session.Soak(seed, std::min(5.0, seconds - elapsed.elapsed() / 1000.0), 400);
    session.TearDown();
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << "seed " << seed << " failed";
      return;
    }
    std::cout << "seed " << seed << ": " << session.StepsMade() << " steps" << std::endl;
  }
}

}  // namespace
}  // namespace brixview::ui
