// What brixview says about itself. BRIX_VERSION comes from the project's version in CMake.
#include "workbench/core/app/program_info.h"

namespace brixview::core {

// BRIX_VERSION must expand to a narrow string literal. It is joined to "brixview " by literal
// concatenation inside QStringLiteral, so a number or an unquoted token would not compile.
QString VersionLine() {
  return QStringLiteral("brixview " BRIX_VERSION);
}

// section(u'.', 0, 1) keeps the first two dot-separated fields: a build version "2.7.13" gives
// "Version 2.7", and a version with no dot is shown whole.
QString AboutVersionText() {
  return QStringLiteral("Version ") + QStringLiteral(BRIX_VERSION).section(u'.', 0, 1);
}

// One literal holds the whole help text, printed as it stands. The option names, file suffixes and
// defaults it lists are plain text, so changing the parser or the settings does not change them,
// and this text must be edited by hand to match.
QString UsageText() {
  return QStringLiteral(
      "Usage: brixview [FILE...]\n"
      "       brixview -fastbatch DIR\n"
      "       brixview -fullbatch DIR [-image FORMATS]\n"
      "       brixview --help | --version\n"
      "\n"
      "Visual Brixel maps the observations and variables of a data table.\n"
      "\n"
      "  FILE...            open the workbench with a window for each table file (.tbl)\n"
      "                     or comma or tab separated file; without FILE, a new table\n"
      "  -fastbatch DIR     analyse every *.tbl of DIR without any window and write\n"
      "                     NAME.tbl.obs, .var and .coa beside each table\n"
      "  -fullbatch DIR     the same, and the map NAME.tbl.bmp and the report NAME.tbl.txt\n"
      "  -image FORMATS     with -fullbatch: the map's formats, a comma-separated list of\n"
      "                     bmp, png, svg and pdf (default bmp)\n"
      "  --help             print this help and exit\n"
      "  --version          print the version and exit\n"
      "\n"
      "The batch modes need no display. They print each failing table's message on\n"
      "standard error and exit with status 0 only when every table succeeded.\n"
      "\n"
      "Environment:\n"
      "  BRIXVIEW_WORKDIR   the private work directory of the runs (default\n"
      "                     $XDG_RUNTIME_DIR/brixview, else /tmp/brixview-UID)\n"
      "  BRIXVIEW_PALETTE   dark or light: the Fusion style with a dark or light palette\n"
      "  DISPLAY, WAYLAND_DISPLAY   the display of the workbench's windows\n"
      "\n"
      "Settings (~/.config/Kestrane/Brixel.conf; File > Options):\n"
      "  SearchHarder       on: twenty starts for every map (default off)\n"
      "  PipelineTimeLimit  the seconds a run may take (default 120)\n"
      "\n"
      "See brixview(1), korva(1), and Help > User Guide (F1) in the workbench.\n");
}

}  // namespace brixview::core
