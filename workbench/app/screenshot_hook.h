// The screenshot hook of the brixview program, with which doc/guide/make-screenshots.sh makes
// the user guide's pictures from the real program; environment variables switch it on.
#pragma once

namespace brixview::ui {
class MainWindow;
}

namespace brixview::app {

// $BRIXVIEW_SHOTS: once start-up is done, steps separated by blanks, each after the last has
// settled, then the main window closes:
//   COMMAND           trigger the command of that object name (Run, ViewTextOutput, ...)
//   FILE.png          save a picture of the main window into $BRIXVIEW_SHOT_DIR/FILE.png
//   COMMAND=FILE.png  trigger the command and save a picture of the dialog or window it opens,
//                     then close that
//   Maximize          maximise the active child window
// A step that cannot be done is named on standard error and the program ends with status 2.
void ConnectScreenshotHook(ui::MainWindow& window);

}  // namespace brixview::app
