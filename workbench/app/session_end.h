// The end of the session: when the desktop session ends or the program is told to stop by a
// signal (SIGTERM, SIGHUP, SIGINT), every table's unsaved changes are written to its recovery
// file first, so that the next start can offer them.
#pragma once

namespace brixview::ui {
class MainWindow;
}

namespace brixview::app {

// Installs the signal handlers (which only write to a pipe that the event loop watches) and
// the session manager's hook. A signal then ends the program, without the close queries that
// nobody would be there to answer, with status 128 + the signal's number.
void WriteRecoveryAtSessionEnd(ui::MainWindow& window);

}  // namespace brixview::app
