// The options dialog: the plot defaults of new plots.
#include "workbench/ui/options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "workbench/ui/dialog_buttons.h"

namespace brixview::ui {

// The four fields are created in the initialiser list, before the body, so both page builders can
// place them. Adding them to layouts gives them their parents.
OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent),
      pointSizeEdit_(new QLineEdit),
      arrowSizeEdit_(new QLineEdit),
      proportionalArrowsFlag_(new QCheckBox(tr("Proportional &Arrows by Default"))),
      searchHarderFlag_(new QCheckBox(tr("&Search harder for the best map"))) {
  setWindowTitle(tr("Options"));
  setObjectName(QStringLiteral("OptionsForm"));
  pointSizeEdit_->setObjectName(QStringLiteral("PointSizeEdit"));
  arrowSizeEdit_->setObjectName(QStringLiteral("ArrowSizeEdit"));
  proportionalArrowsFlag_->setObjectName(QStringLiteral("ProportionalArrowsFlag"));
  searchHarderFlag_->setObjectName(QStringLiteral("SearchHarderFlag"));

  // The pages take no parent here; adding them as tabs makes the tab widget their parent, and the
  // QVBoxLayout on this dialog holds the tab widget.
  auto* pages = new QTabWidget;
  pages->addTab(createPlotDisplayPage(), tr("Plot Display"));
  pages->addTab(createAnalysisPage(), tr("Analysis"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  // The OK and Cancel buttons sit below the tabs, outside both pages.
  layout->addWidget(OkCancelButtons(this));
}

// The form layout is set on page, so placing the two edits and the check box makes them children
// of page.
QWidget* OptionsDialog::createPlotDisplayPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->addRow(tr("Default &Point Size:"), pointSizeEdit_);
  form->addRow(tr("Default Arrow &Radius:"), arrowSizeEdit_);
  form->addRow(proportionalArrowsFlag_);
  return page;
}

// The search for better maps, with what it costs.
QWidget* OptionsDialog::createAnalysisPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(searchHarderFlag_);
  auto* note = new QLabel(
      tr("Each run then fits twenty starting maps to convergence and keeps the one that fits "
         "best. Runs take longer; the map is never worse than the single start's."));
  note->setWordWrap(true);
  // The note is made the check box's buddy.
  note->setBuddy(searchHarderFlag_);
  layout->addWidget(note);
  // The stretch keeps the check box and its note at the top of the page.
  layout->addStretch();
  return page;
}

// Numbers are written with QString::number, and nothing here checks them.
void OptionsDialog::setOptions(const core::PlotOptions& options, bool searchHarder) {
  pointSizeEdit_->setText(QString::number(options.pointSize));
  arrowSizeEdit_->setText(QString::number(options.arrowSize));
  proportionalArrowsFlag_->setChecked(options.proportionalArrows);
  searchHarderFlag_->setChecked(searchHarder);
}

// The values are listed in the order OptionsReply takes them: point size text, arrow size text,
// proportional arrows, search harder.
core::OptionsReply OptionsDialog::reply() const {
  return {pointSizeEdit_->text(), arrowSizeEdit_->text(), proportionalArrowsFlag_->isChecked(),
          searchHarderFlag_->isChecked()};
}

}  // namespace brixview::ui
