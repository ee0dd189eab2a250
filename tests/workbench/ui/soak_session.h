// A long random session of the workbench, from a seed: every command of the main window in a
// random order on random windows (tables good and bad, edits, marks, lines and columns, the
// clipboard, undo and redo, runs that succeed, fail and are cancelled, zooms, options, exports,
// saves, and closes with each answer of the close query), checking after every step that the
// commands follow the active window, that every saved table reads back as its window shows it,
// that each table's recovery file holds its unsaved state, and that nothing is written outside
// the session's scratch folder.
#pragma once

#include <QString>
#include <QStringList>
#include <random>

#include "tests/workbench/ui/main_window_fixture.h"

namespace brixview::ui {

class SoakSession : public MainWindowTest {
 protected:
  void SetUp() override;
  // Runs steps from the seed until `seconds` have passed or `steps` were made; every failed
  // check names the seed and the step.
  void Soak(unsigned seed, double seconds, int steps);
  int StepsMade() const { return stepsMade_; }

 private:
  struct Step {
    const char* name;
    int weight;
    void (SoakSession::*act)();
  };
  static const QList<Step>& Steps();
  const Step& PickStep();
  int Random(int least, int most);
  template <typename T>
  const T& Pick(const QList<T>& choices) {
    return choices[Random(0, static_cast<int>(choices.size()) - 1)];
  }
  QString ScratchFile(const QString& extension);
  void ClearReplies();

  // Steps.
  void NewTable();
  void OpenGoodTable();
  void OpenBadTable();
  void EditCell();
  void SelectCells();
  void ChangeMarks();
  void ChangeLinesOrColumns();
  void Clipboard();
  void UndoOrRedo();
  void Run();
  void Zoom();
  void ViewCommand();
  void TitleAndFooter();
  void Options();
  void Export();
  void Save();
  void Close();
  void WindowCommand();
  void CorrelationsOrText();

  // Checks.
  void CheckAll();
  void CheckMenuState();
  void CheckSavedTables();
  void CheckRecoveryFiles();
  void CheckNothingOutside();
  QStringList OutsideListing() const;

  core::FakeLauncher launcher;
  core::FakeClock clock;
  std::mt19937 random_;
  int fileCount_ = 0;
  int stepsMade_ = 0;
  QStringList outsideBefore_;
};

}  // namespace brixview::ui
