// The options dialog: the plot defaults of new plots.
#pragma once

#include <QDialog>

#include "workbench/core/options.h"

class QCheckBox;
class QLineEdit;

namespace brixview::ui {

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(QWidget* parent = nullptr);

  // Fills the fields with the current values, in decimal, and the search setting.
  void setOptions(const core::PlotOptions& options, bool searchHarder);
  // The fields as typed; converting them is the Options command's business.
  core::OptionsReply reply() const;

  QLineEdit* pointSizeEdit() const { return pointSizeEdit_; }
  QLineEdit* arrowSizeEdit() const { return arrowSizeEdit_; }
  QCheckBox* proportionalArrowsFlag() const { return proportionalArrowsFlag_; }
  QCheckBox* searchHarderFlag() const { return searchHarderFlag_; }

 private:
  QWidget* createPlotDisplayPage();
  QWidget* createAnalysisPage();

  QLineEdit* pointSizeEdit_;
  QLineEdit* arrowSizeEdit_;
  QCheckBox* proportionalArrowsFlag_;
  QCheckBox* searchHarderFlag_;
};

}  // namespace brixview::ui
