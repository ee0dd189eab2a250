// Test hooks of the brixview program, for the smoke test of the real program under a virtual
// display; environment variables switch them on, and without them they do nothing.
#pragma once

namespace brixview::ui {
class MainWindow;
}

namespace brixview::app {

// $BRIXVIEW_RUN_AFTER_START=PREFIX: once start-up is done, Run on the opened table, export the
// plot's files under PREFIX and open its text output. $BRIXVIEW_EXIT_AFTER_START: then list the
// child windows' captions on standard output and close the main window.
void ConnectTestHooks(ui::MainWindow& window);

}  // namespace brixview::app
