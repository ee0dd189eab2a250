// The options dialog: the plot defaults of new plots.
#include "workbench/ui/options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "workbench/ui/dialog_buttons.h"

namespace brixview::ui {

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent),
      pointSizeEdit_(new QLineEdit),
      arrowSizeEdit_(new QLineEdit),
      proportionalArrowsFlag_(new QCheckBox(tr("Proportional &Arrows by Default"))) {
  setWindowTitle(tr("Options"));
  setObjectName(QStringLiteral("OptionsForm"));
  pointSizeEdit_->setObjectName(QStringLiteral("PointSizeEdit"));
  arrowSizeEdit_->setObjectName(QStringLiteral("ArrowSizeEdit"));
  proportionalArrowsFlag_->setObjectName(QStringLiteral("ProportionalArrowsFlag"));

  auto* pages = new QTabWidget;
  pages->addTab(createPlotDisplayPage(), tr("Plot Display"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(OkCancelButtons(this));
}

QWidget* OptionsDialog::createPlotDisplayPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->addRow(tr("Default &Point Size:"), pointSizeEdit_);
  form->addRow(tr("Default Arrow &Radius:"), arrowSizeEdit_);
  form->addRow(proportionalArrowsFlag_);
  return page;
}

void OptionsDialog::setOptions(const core::PlotOptions& options) {
  pointSizeEdit_->setText(QString::number(options.pointSize));
  arrowSizeEdit_->setText(QString::number(options.arrowSize));
  proportionalArrowsFlag_->setChecked(options.proportionalArrows);
}

core::OptionsReply OptionsDialog::reply() const {
  return {pointSizeEdit_->text(), arrowSizeEdit_->text(), proportionalArrowsFlag_->isChecked()};
}

}  // namespace brixview::ui
