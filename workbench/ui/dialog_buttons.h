// The Ok and Cancel buttons of the workbench's dialogs.
#pragma once

#include <QDialogButtonBox>

class QDialog;

namespace brixview::ui {

// "Ok" (the default button, Enter) and "Cancel" (Esc), accepting or rejecting the dialog.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

}  // namespace brixview::ui
