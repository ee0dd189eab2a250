// The about box: the product title and its version.
#pragma once

#include <QDialog>

namespace brixview::ui {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace brixview::ui
