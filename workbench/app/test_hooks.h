// Test hooks of the brixview program, for the tests of the real program under a virtual (or
// offscreen) display; environment variables switch them on, and without them they do nothing.
#pragma once

namespace brixview::ui {
class MainWindow;
}

namespace brixview::app {

// Once start-up is done, in this order:
// $BRIXVIEW_PASTE_AFTER_START=FILE: pastes the text of FILE (cells separated by tabs, lines by
// line ends) at the corner of the active table, marks included, as one edit, and says so on
// standard output.
// $BRIXVIEW_RUN_AFTER_START=PREFIX: Run on the opened table, export the plot's files under
// PREFIX and open its text output.
// $BRIXVIEW_EXIT_AFTER_START: list the child windows' captions on standard output (each table
// window's cells after its caption, marks included, when $BRIXVIEW_LIST_CELLS is set too) and
// close the main window, answering No to its close queries.
// $BRIXVIEW_RECOVERY_ANSWER=recover|discard answers the recovery dialog at start.
void ConnectTestHooks(ui::MainWindow& window);

}  // namespace brixview::app
