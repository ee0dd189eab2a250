// The file formats of data tables, chosen by the file name's extension.
#include "workbench/core/table_format.h"

#include <QFileInfo>

namespace brixview::core {

TableFormat FormatForFileName(const QString& name, TableFormat current) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  if (suffix == u"tsv") return {u'\t'};
  if (suffix == u"csv") return {current.separator == u';' ? u';' : u','};
  return {};
}

}  // namespace brixview::core
