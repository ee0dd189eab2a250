// The test hooks of the brixview program.
#include "workbench/app/test_hooks.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include "workbench/core/app/commands.h"
#include "workbench/core/errors.h"
#include "workbench/core/table/table_form.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/table_window.h"

namespace brixview::app {

using core::ActionId;
using ui::MainWindow;

namespace {

// The text of the file pasted at cell (0, 0) of the active table, marks included.
void PasteFile(MainWindow& window, const QString& fileName) {
  QFile file(fileName);
  ui::TableWindow* table = window.activeTable();
  if (!table || !file.open(QIODevice::ReadOnly)) return;
  const QString text = QString::fromUtf8(file.readAll());
  table->model().Edit([&text](core::TTableForm& t) { t.PasteText(text, 0, 0); });
  QTextStream(stdout) << "Pasted into " << table->windowTitle() << Qt::endl;
}

// Run, then what Export Output does with the prefix typed into its dialog, then Produce Text
// Output.
void RunAndExport(MainWindow& window, const QString& prefix) {
  window.action(ActionId::Run)->trigger();
  ui::PlotWindow* plot = window.activePlot();
  if (!plot) return;
  try {
    plot->exportOutput(prefix, false);
  } catch (const core::EBrixError& error) {
    QTextStream(stderr) << error.message() << Qt::endl;
  }
  window.action(ActionId::ViewTextOutput)->trigger();
}

// The child windows' captions on standard output, then the main window closed as a user
// closes it.
void ListAndClose(MainWindow& window, bool cells) {
  QTextStream out(stdout);
  for (ui::ChildWindow* child : window.children()) {
    out << child->windowTitle() << '\n';
    auto* table = qobject_cast<ui::TableWindow*>(child);
    if (cells && table) {
      const core::TTableForm& t = table->table();
      out << t.CellsText(0, 0, t.ColCount() - 1, t.RowCount() - 1);
    }
  }
  out.flush();
  window.close();
}

// Presses a button of each modal dialog as it appears: the recovery dialog's answer, and No
// to a question (the close query) once the window is closing.
void AnswerDialogs(const QString& recoveryAnswer, const bool& closing) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, [recoveryAnswer, &closing] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    QAbstractButton* button = nullptr;
    if (dialog->objectName() == QStringLiteral("RecoveryDialog") && !recoveryAnswer.isEmpty())
      button = dialog->findChild<QPushButton*>(recoveryAnswer);
    else if (auto* box = qobject_cast<QMessageBox*>(dialog); box && closing)
      button = box->button(QMessageBox::No);
    if (button) button->click();
  });
  timer->start(20);
}

}  // namespace

void ConnectTestHooks(MainWindow& window) {
  const QString paste = qEnvironmentVariable("BRIXVIEW_PASTE_AFTER_START");
  const QString prefix = qEnvironmentVariable("BRIXVIEW_RUN_AFTER_START");
  const bool exit = qEnvironmentVariableIsSet("BRIXVIEW_EXIT_AFTER_START");
  const bool cells = qEnvironmentVariableIsSet("BRIXVIEW_LIST_CELLS");
  QString answer = qEnvironmentVariable("BRIXVIEW_RECOVERY_ANSWER");
  if (!answer.isEmpty()) answer[0] = answer[0].toUpper();  // the button's object name
  static bool closing = false;
  if (!answer.isEmpty() || exit) AnswerDialogs(answer, closing);
  if (paste.isEmpty() && prefix.isEmpty() && !exit) return;
  QObject::connect(&window, &MainWindow::startUpFinished, &window,
                   [&window, paste, prefix, exit, cells] {
                     if (!paste.isEmpty()) PasteFile(window, paste);
                     if (!prefix.isEmpty()) RunAndExport(window, prefix);
                     if (!exit) return;
                     closing = true;
                     ListAndClose(window, cells);
                   });
}

}  // namespace brixview::app
