// The about box: the product title and its version.
#include "workbench/ui/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "workbench/core/app/program_info.h"
#include "workbench/core/app/window_texts.h"

namespace brixview::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About"));
  setObjectName(QStringLiteral("AboutBox"));
  auto* title = new QLabel(core::kProductTitle);
  title->setObjectName(QStringLiteral("ProductName"));
  QFont font = title->font();
  // pointSizeF is -1 when the font's size was given in pixels, so only a positive point size is
  // scaled, for example 9 pt to 13.5 pt; a pixel-sized font keeps its size and only turns bold.
  if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.5);
  font.setBold(true);
  title->setFont(font);
  auto* version = new QLabel(core::AboutVersionText());
  version->setObjectName(QStringLiteral("Version"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(version, 0, Qt::AlignHCenter);
  // The gap between the version and the Ok button is one line of the title's enlarged font.
  layout->addSpacing(title->fontMetrics().height());
  layout->addWidget(buttons);
  // SetFixedSize holds the dialog at its layout's size hint, so it fits the texts and cannot be
  // resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace brixview::ui
