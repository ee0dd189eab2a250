// The dialogs: the value dialog's replies, the options, title and footer and export dialogs'
// fields, the about box, and the real prompter's message boxes and file dialogs answered
// without blocking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "tests/workbench/ui/ui_test_support.h"
#include "workbench/ui/about_box.h"
#include "workbench/ui/dialog_prompter.h"
#include "workbench/ui/export_dialog.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/options_dialog.h"
#include "workbench/ui/sheet_dialog.h"
#include "workbench/ui/title_footer_dialog.h"
#include "workbench/ui/value_dialog.h"

namespace brixview::ui {
namespace {

// findChildren searches the whole tree below the dialog, so labels on every tab count.
QStringList LabelTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) texts.append(label->text());
  return texts;
}

// The dialog must hold a button box that has this standard button.
void Press(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST(ValueDialog, ReturnsTheTextOnOkAndNothingOtherwise) {
  struct Case {
    const char* name;
    QString typed;
    bool ok;
    QString expected;
  };
  const Case cases[] = {{"ok", "12", true, "12"},
                        {"cancel", "12", false, ""},
                        {"ok with an empty field", "", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString shownCaption, shownPrompt, shownValue;
    // The handler is set before InputValue, which returns only once the modal dialog closes; it
    // reads what the dialog shows, types the reply and closes it.
    WhenModalShown([&](QWidget* dialog) {
      shownCaption = dialog->windowTitle();
      shownPrompt = dialog->findChild<QLabel*>("DialogLabel")->text();
      auto* edit = dialog->findChild<QLineEdit*>("DialogEdit");
      shownValue = edit->text();
      edit->setText(c.typed);
      Press(dialog, c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    // Cancel gives the same empty text as OK on an empty field.
    const QString reply =
        ValueDialog::InputValue(nullptr, "Add Lines", "How many lines do you wish to add?", "1");
    EXPECT_EQ(reply, c.expected);
    EXPECT_EQ(shownCaption, "Add Lines");
    EXPECT_EQ(shownPrompt, "How many lines do you wish to add?");
    EXPECT_EQ(shownValue, "1");
  }
}

TEST(OptionsDialog, ShowsTheOptionsAndReturnsTheFieldsAsTyped) {
  OptionsDialog dialog;
  // The second argument sets the search-harder box; the record gives point size 7, arrow size 25
  // and proportional arrows off.
  dialog.setOptions({7, 25, false}, true);
  EXPECT_EQ(dialog.windowTitle(), "Options");
  EXPECT_EQ(dialog.findChild<QTabWidget*>()->tabText(0), "Plot Display");
  EXPECT_EQ(dialog.findChild<QTabWidget*>()->tabText(1), "Analysis");
  EXPECT_TRUE(dialog.searchHarderFlag()->isChecked());
  EXPECT_EQ(dialog.pointSizeEdit()->text(), "7");
  EXPECT_EQ(dialog.arrowSizeEdit()->text(), "25");
  EXPECT_FALSE(dialog.proportionalArrowsFlag()->isChecked());
  EXPECT_TRUE(LabelTexts(&dialog).contains("Default &Point Size:"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("ArrowSizeEdit"), dialog.arrowSizeEdit());
  dialog.pointSizeEdit()->setText("x");
  dialog.proportionalArrowsFlag()->setChecked(true);
  dialog.searchHarderFlag()->setChecked(false);
  // The reply gives the fields as typed text, so "x" comes back without being checked as a number.
  const core::OptionsReply reply = dialog.reply();
  EXPECT_EQ(reply.pointSize, "x");
  EXPECT_EQ(reply.arrowSize, "25");
  EXPECT_TRUE(reply.proportionalArrows);
  EXPECT_FALSE(reply.searchHarder);
  EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(), "Ok");
}

TEST(TitleFooterDialog, EditsTitleAndFooter) {
  TitleFooterDialog dialog;
  QFont big;
  big.setPointSize(20);
  // In order: title shown, title, title font, footer shown, footer and footer font; the fonts come
  // back unchanged.
  dialog.setValues({true, "Map", big, false, "", QFont()});
  EXPECT_EQ(dialog.windowTitle(), "Plot Title and Footer");
  EXPECT_TRUE(dialog.titleCheckBox()->isChecked());
  EXPECT_EQ(dialog.titleMemo()->toPlainText(), "Map");
  dialog.footerCheckBox()->setChecked(true);
  // The footer keeps its line break.
  dialog.footerMemo()->setPlainText("n = 31\nsource: trees");
  const TitleFooter values = dialog.values();
  EXPECT_EQ(values.titleFont.pointSize(), 20);
  EXPECT_TRUE(values.showFooter);
  EXPECT_EQ(values.footer, "n = 31\nsource: trees");
}

TEST(ExportDialog, HoldsThePrefixTheCheckBoxAndItsNotes) {
  ExportDialog dialog;
  dialog.setChoice({"/d/t.tbl", true});
  EXPECT_EQ(dialog.windowTitle(), "Export Analysis Results");
  // The dialog opens at 762 x 500 pixels.
  EXPECT_EQ(dialog.size(), QSize(762, 500));
  EXPECT_EQ(dialog.prefixEdit()->text(), "/d/t.tbl");
  EXPECT_TRUE(dialog.onlyMachineReadableCheckBox()->isChecked());
  const QStringList labels = LabelTexts(&dialog);
  EXPECT_TRUE(labels.contains("Important Notes on how output is saved:"));
  EXPECT_TRUE(
      labels.contains("Important Notes on the Batch mode (command-line mode) of Visual Brixel:"));
  QString notes;
  // Every note is read-only, and together the notes must name the file suffixes and both batch
  // commands.
  for (const QPlainTextEdit* note : dialog.findChildren<QPlainTextEdit*>()) {
    EXPECT_TRUE(note->isReadOnly());
    notes += note->toPlainText();
  }
  for (const char* word :
       {".obs", ".var", ".coa", ".bmp", ".txt", "brixview -fullbatch [directory-name]",
        "brixview -fastbatch [directory-name]"})
    EXPECT_TRUE(notes.contains(word)) << word;
  dialog.onlyMachineReadableCheckBox()->setChecked(false);
  EXPECT_FALSE(dialog.choice().onlyMachineReadable);
}

TEST(AboutBox, ShowsTheProductAndItsVersion) {
  AboutBox box;
  EXPECT_EQ(box.windowTitle(), "About");
  // Exactly two labels, in this order.
  EXPECT_EQ(LabelTexts(&box), (QStringList{"Visual Brixel", "Version 5.5"}));
}

// The real prompter's boxes, answered by clicking one of their buttons.
void AnswerMessageBox(const QString& buttonText, QString* shownText = nullptr) {
  // Button texts are compared with '&' removed, so "&No" matches "No"; when no button matches, the
  // box is rejected so that the prompt still returns.
  WhenModalShown([buttonText, shownText](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    if (shownText) *shownText = box->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text().remove(u'&') == buttonText) return button->click();
    ADD_FAILURE() << "no button " << buttonText.toStdString();
    box->reject();
  });
}

TEST(DialogPrompter, MessageBoxesReturnTheAnswerClicked) {
  DialogPrompter prompter;
  QString shown;
  // Each answer is set before the prompt that shows the box; `shown` captures the box's main text.
  AnswerMessageBox("No", &shown);
  EXPECT_EQ(prompter.askYesNoCancel("Save changes to NONAME1?"), core::CloseAnswer::No);
  EXPECT_EQ(shown, "Save changes to NONAME1?");
  AnswerMessageBox("Cancel");
  EXPECT_EQ(prompter.askYesNoCancel("Save changes to NONAME1?"), core::CloseAnswer::Cancel);
  AnswerMessageBox("Save As...", &shown);
  // offerSaveAs is true only for the Save As... button; Cancel gives false.
  EXPECT_TRUE(prompter.offerSaveAs("The cell cannot be saved."));
  EXPECT_EQ(shown, "The cell cannot be saved.");
  AnswerMessageBox("Cancel");
  EXPECT_FALSE(prompter.offerSaveAs("The cell cannot be saved."));
  AnswerMessageBox("OK", &shown);
  prompter.showError("The maximum number of lines is 250.");
  EXPECT_EQ(shown, "The maximum number of lines is 250.");
}

TEST(DialogPrompter, ErrorBoxOffersTheDetailedText) {
  DialogPrompter prompter;
  QString detail;
  WhenModalShown([&detail](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    detail = box->detailedText();
    box->accept();
  });
  // The second text goes to the box's detailed text, not its main text.
  prompter.showDetailedError("An error has occured during the calculation: x.", "korva: no memory");
  EXPECT_EQ(detail, "korva: no memory");
}

// A bare name takes the extension of the filter chosen in the dialog's type list.
TEST(DialogPrompter, ANameTypedWithoutExtensionTakesTheChosenFilters) {
  core::ScratchDir dir;
  DialogPrompter prompter;
  // Arms the next file dialog to choose filter number `filter` and to type "map" without an
  // extension.
  const auto answer = [](int filter) {
    WhenModalShown([filter](QWidget* dialog) {
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      types->setCurrentIndex(filter);
      // setCurrentIndex alone does not emit textActivated, which Qt sends only for a user's
      // choice, so the test emits it itself.
      emit types->textActivated(types->currentText());  // as when the user picks it
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("map");
      qobject_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept
    });
  };
  answer(1);
  // Filter 1 gives the bare name ".png".
  EXPECT_EQ(prompter.saveFileName(kSavePlotDialog, dir.file("x")), dir.file("map.png"));
  answer(4);  // All Files: the dialog's own default, the bitmap
  EXPECT_EQ(prompter.saveFileName(kSavePlotDialog, dir.file("x")), dir.file("map.bmp"));
}

TEST(DialogPrompter, OptionsDialogGivesItsFieldsOnlyAfterOk) {
  DialogPrompter prompter;
  WhenModalShown([](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("PointSizeEdit")->setText("9");
    Press(dialog, QDialogButtonBox::Ok);
  });
  // Fields left alone come back as they were given, so the arrow size stays "30".
  const auto reply = prompter.editOptions({4, 30, true}, false);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->pointSize, "9");
  EXPECT_EQ(reply->arrowSize, "30");
  WhenModalShown([](QWidget* dialog) { Press(dialog, QDialogButtonBox::Cancel); });
  // Cancel gives no reply at all.
  EXPECT_FALSE(prompter.editOptions({4, 30, true}, false).has_value());
}

// The real save dialog, answered as a user would: the filter chosen in its list with the arrow
// keys, a name typed without an extension or with one.
TEST(DialogPrompter, SaveAsAddsTheChosenFiltersExtensionToANameTypedWithoutOne) {
  ScratchDir dir;
  struct Case {
    const char* name;
    QString suggested;  // the table's own file
    int filterSteps;    // presses of the down arrow in the list of filters
    QString typed;
    QString chosen;
  };
  // A suggested .tsv file preselects the separated filter, whose first pattern gives ".csv"; a
  // typed extension is kept; both the All File filter and the untouched first filter give ".tbl".
  const Case cases[] = {
      {"a new table", "", 0, "data", "data.tbl"},
      {"the separated filter chosen", "", 1, "data", "data.csv"},
      {"a separated table's own filter", dir.file("old.tsv"), 0, "data", "data.csv"},
      {"an extension typed", "", 1, "data.tsv", "data.tsv"},
      {"every file", "", 2, "data", "data.tbl"},
  };
  DialogPrompter prompter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList filters;
    WhenModalShown([&](QWidget* shown) {
      auto* dialog = qobject_cast<QFileDialog*>(shown);
      ASSERT_NE(dialog, nullptr);
      filters = dialog->nameFilters();
      // The directory is set here so that the typed name resolves inside the scratch folder,
      // whatever was suggested.
      dialog->setDirectory(dir.path());
      auto* list = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      // Each Down press moves the filter list one entry, as a user would.
      for (int i = 0; i < c.filterSteps; ++i) QTest::keyClick(list, Qt::Key_Down);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(c.typed);
      // QFileDialog keeps its accept override out of public reach, so it is called by name through
      // the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(prompter.saveFileName(kSaveTableDialog, c.suggested), dir.file(c.chosen));
    // The exact list, "All File" spelling included, is checked on every case.
    EXPECT_EQ(filters, (QStringList{"Data Tables (*.tbl)", "Comma or tab separated (*.csv *.tsv)",
                                    "All File (*)"}));
  }
}

TEST(DialogPrompter, OpenOffersEveryKindOfTableAndAllFiles) {
  DialogPrompter prompter;
  QStringList filters;
  WhenModalShown([&](QWidget* dialog) {
    filters = qobject_cast<QFileDialog*>(dialog)->nameFilters();
    qobject_cast<QFileDialog*>(dialog)->reject();
  });
  // Rejecting the dialog gives an empty name.
  EXPECT_EQ(prompter.openFileName(kOpenTableDialog), "");
  // The first filter joins the suffixes of every other filter except All files.
  EXPECT_EQ(filters, (QStringList{"All tables (*.tbl *.csv *.tsv *.xlsx *.ods *.sav *.dta)",
                                  "Data Tables (*.tbl)", "Comma or tab separated (*.csv *.tsv)",
                                  "Spreadsheets (*.xlsx *.ods)",
                                  "Statistics data files (*.sav *.dta)", "All files (*)"}));
}

// The sheet dialog lists the sheets with the first chosen; OK gives the row chosen, Cancel none.
TEST(DialogPrompter, SheetDialogGivesTheChosenSheet) {
  DialogPrompter prompter;
  const QStringList sheets = {"Survey (5 lines, 7 columns)", "Notes (1 lines, 2 columns)"};
  for (const bool accept : {true, false}) {
    QStringList shown;
    WhenModalShown([&](QWidget* widget) {
      auto* dialog = qobject_cast<SheetDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      for (int i = 0; i < dialog->list()->count(); ++i) shown.append(dialog->list()->item(i)->text());
      // The first sheet starts chosen; row 1 is picked before the dialog is accepted or rejected.
      EXPECT_EQ(dialog->list()->currentRow(), 0);
      dialog->list()->setCurrentRow(1);
      accept ? dialog->accept() : dialog->reject();
    });
    // Accept gives the chosen row, 1; reject gives nothing, although a row was picked.
    EXPECT_EQ(prompter.chooseSheet("/d/survey.xlsx", sheets),
              accept ? std::optional<int>(1) : std::nullopt);
    EXPECT_EQ(shown, sheets);
  }
}

}  // namespace
}  // namespace brixview::ui
