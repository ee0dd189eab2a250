// The dialog that offers the tables left unsaved by an ended workbench.
#include "workbench/ui/recovery_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "workbench/core/app/window_texts.h"

namespace brixview::ui {

// Each entry becomes one row; its strings fill the Table, File and Last edited columns in order.
RecoveryDialog::RecoveryDialog(const QList<QStringList>& entries, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("RecoveryDialog"));
  setWindowTitle(core::kProductTitle);
  auto* text = new QLabel(
      tr("These tables had unsaved changes when the workbench ended. Recover opens each of "
         "them; Discard deletes them. Closing this window keeps them for the next start."));
  text->setWordWrap(true);
  auto* list = new QTreeWidget;
  list->setHeaderLabels({tr("Table"), tr("File"), tr("Last edited")});
  // There is no tree decoration, because the entries form a flat list.
  list->setRootIsDecorated(false);
  for (const QStringList& entry : entries) list->addTopLevelItem(new QTreeWidgetItem(entry));
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* buttons = new QDialogButtonBox;
  QPushButton* recover = buttons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
  QPushButton* discard = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
  recover->setObjectName(QStringLiteral("Recover"));
  discard->setObjectName(QStringLiteral("Discard"));
  // Recover is the default button, so Enter recovers.
  recover->setDefault(true);
  // Both buttons record their choice before accepting. Any other way of closing leaves choice_ at
  // its initial Later, which keeps the tables for the next start.
  connect(recover, &QPushButton::clicked, this, [this] {
    choice_ = core::RecoveryChoice::Recover;
    accept();
  });
  connect(discard, &QPushButton::clicked, this, [this] {
    choice_ = core::RecoveryChoice::Discard;
    accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(list);
  layout->addWidget(buttons);
  // This is the starting size, wide enough for the three columns.
  resize(640, 300);
}

}  // namespace brixview::ui
