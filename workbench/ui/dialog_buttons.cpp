// The Ok and Cancel buttons of the workbench's dialogs.
#include "workbench/ui/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace brixview::ui {

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The labels are set through tr so that the buttons read "Ok" and "Cancel" as written, not the
  // style's own wording for the standard buttons.
  buttons->button(QDialogButtonBox::Ok)->setText(QObject::tr("Ok"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QObject::tr("Cancel"));
  // The box emits accepted and rejected from its buttons' roles, so Ok accepts and Cancel rejects
  // the dialog; the box has no parent until the caller puts it into a layout.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace brixview::ui
