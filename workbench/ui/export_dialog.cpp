// The export dialog of a plot's results.
#include "workbench/ui/export_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbench/ui/dialog_buttons.h"

namespace brixview::ui {

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation in the "ExportDialog" context; the
// constructor translates it with tr, whose context is the same class name.
const char* const kOutputNote = QT_TRANSLATE_NOOP(
    "ExportDialog",
    "The prefix above is the start of every file name; each file adds its own extension:\n"
    "\n"
    "  .obs  one line for each observation that took part, in table order: its X and Y on the "
    "map; the last line holds the centre of gravity.\n"
    "  .var  one line for each variable that took part: the direction of its arrow in degrees "
    "and its correlation.\n"
    "  .coa  the coefficient of alienation of the map.\n"
    "\n"
    "These three files hold numbers only, so that other programs (statistics packages, "
    "spreadsheets, your own scripts) can read them.\n"
    "\n"
    "Unless \"Produce Only Machine-Readable Output Files\" is checked, two more files are "
    "written:\n"
    "  .bmp  the plot as a picture.\n"
    "  .txt  the results as text, as Produce Text Output shows them.");

// Marked in the same context as kOutputNote and translated with tr where the note is built.
const char* const kBatchNote = QT_TRANSLATE_NOOP(
    "ExportDialog",
    "Visual Brixel can analyse a whole directory of tables without opening its window. "
    "Put the table files into one directory: text files with the extension tbl that hold "
    "numbers only, one line per observation, the numbers separated by spaces or tabs. Every "
    "observation and every variable of each table is analysed.\n"
    "\n"
    "  brixview -fullbatch [directory-name]\n"
    "      writes all five files for each table;\n"
    "  brixview -fastbatch [directory-name]\n"
    "      writes only the three machine-readable files.\n"
    "\n"
    "The files are written into the directory of the tables, named after each table file "
    "(data.tbl gives data.tbl.obs, data.tbl.var and so on).");

QLabel* BoldLabel(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A read-only text box, which scrolls when the note is longer than its height; the accessible name
// gives screen readers the note's heading.
QPlainTextEdit* Note(const QString& text, const QString& name) {
  auto* note = new QPlainTextEdit(text);
  note->setReadOnly(true);
  // Tab moves the focus on instead of typing a tab character, so keyboard users can leave the
  // note.
  note->setTabChangesFocus(true);
  note->setAccessibleName(name);
  return note;
}

}  // namespace

// Both widgets are made in the initializer list because createPrefixRow and the layout below use
// them; each gets its parent when it is added to a layout.
ExportDialog::ExportDialog(QWidget* parent)
    : QDialog(parent),
      prefixEdit_(new QLineEdit),
      onlyMachineReadable_(new QCheckBox(tr("Produce &Only Machine-Readable Output Files"))) {
  setWindowTitle(tr("Export Analysis Results"));
  setObjectName(QStringLiteral("SaveAnalysisFrm"));
  prefixEdit_->setObjectName(QStringLiteral("OutputPrefixEdit"));
  onlyMachineReadable_->setObjectName(QStringLiteral("OnlyMachineReadableFilesCheckBox"));

  // Each heading serves twice: as the bold label above its note and as that note's accessible
  // name.
  const QString outputTitle = tr("Important Notes on how output is saved:");
  const QString batchTitle =
      tr("Important Notes on the Batch mode (command-line mode) of Visual Brixel:");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(createPrefixRow());
  layout->addWidget(onlyMachineReadable_);
  layout->addWidget(BoldLabel(outputTitle));
  layout->addWidget(Note(tr(kOutputNote), outputTitle));
  layout->addWidget(BoldLabel(batchTitle));
  layout->addWidget(Note(tr(kBatchNote), batchTitle));
  layout->addWidget(OkCancelButtons(this));
  // A starting size only; no size constraint is set, so the user can still resize the dialog.
  resize(762, 500);
}

QWidget* ExportDialog::createPrefixRow() {
  auto* row = new QWidget;
  auto* label = new QLabel(tr("&Enter location and filename prefix for the output:"));
  // The buddy makes the label's "&E" mnemonic, Alt+E, move the focus to the prefix edit.
  label->setBuddy(prefixEdit_);
  auto* browseButton = new QPushButton(tr("..."));
  browseButton->setAccessibleName(tr("Choose a file for the prefix"));
  connect(browseButton, &QPushButton::clicked, this, &ExportDialog::browse);
  auto* line = new QHBoxLayout;
  line->addWidget(prefixEdit_);
  line->addWidget(browseButton);
  auto* layout = new QVBoxLayout(row);
  // Zero margins keep the label and the edit aligned with the other widgets of the dialog's
  // layout.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addLayout(line);
  return row;
}

void ExportDialog::browse() {
  // An Open dialog starting at the current text; the full path of the file picked there becomes
  // the prefix.
  const QString chosen = QFileDialog::getOpenFileName(this, {}, prefixEdit_->text());
  // A cancelled file dialog returns an empty name, which leaves the typed prefix as it was.
  if (!chosen.isEmpty()) prefixEdit_->setText(chosen);
}

void ExportDialog::setChoice(const ExportChoice& choice) {
  prefixEdit_->setText(choice.prefix);
  onlyMachineReadable_->setChecked(choice.onlyMachineReadable);
}

ExportChoice ExportDialog::choice() const {
  // Read straight from the widgets, so it holds the user's edits; the prefix is not checked here
  // and may be empty.
  return {prefixEdit_->text(), onlyMachineReadable_->isChecked()};
}

}  // namespace brixview::ui
