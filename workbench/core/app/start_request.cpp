// What the workbench does at start.
#include "workbench/core/app/start_request.h"

#include <algorithm>

namespace brixview::core {

namespace {

// The formats of a list such as "png,svg", each once, in the order given; sets error when a
// name is not a format.
QList<PlotFileFormat> PictureFormats(const QString& list, QString& error) {
  QList<PlotFileFormat> formats;
  for (const QString& name : list.split(u',')) {
    const std::optional<PlotFileFormat> format = PlotFormatOfExtension(name.trimmed());
    if (!format) {
      error = QStringLiteral("brixview: '%1' is not a picture format.").arg(name);
      return {};
    }
    if (!formats.contains(*format)) formats.append(*format);
  }
  return formats;
}

// The arguments after a batch's directory.
void ParseBatchOptions(const QStringList& options, StartRequest& request) {
  for (qsizetype i = 0; i < options.size() && request.argumentError.isEmpty(); ++i) {
    const bool image = options[i] == u"-image" && request.command.mode == StartMode::FullBatch;
    if (!image)
      request.argumentError = QStringLiteral("brixview: unknown argument '%1'.").arg(options[i]);
    else if (i + 1 == options.size())
      request.argumentError = QStringLiteral("brixview: -image needs a list of formats.");
    else
      request.pictures = PictureFormats(options[++i], request.argumentError);
  }
}

}  // namespace

StartRequest ParseStartRequest(const QStringList& arguments,
                               const std::function<bool(const QString&)>& isFile) {
  StartRequest request;
  if (arguments.value(0) == u"--help") request.info = ProgramInfo::Help;
  if (arguments.value(0) == u"--version") request.info = ProgramInfo::Version;
  if (request.info != ProgramInfo::None) return request;
  const CommandLine command = ParseCommandLine(arguments);
  if (command.mode == StartMode::UnknownOption &&
      std::all_of(arguments.begin(), arguments.end(), isFile))
    return {{StartMode::Interactive, {}}, arguments, ProgramInfo::None, {PlotFileFormat::Bmp}, {}};
  request.command = command;
  if (command.mode == StartMode::FullBatch || command.mode == StartMode::FastBatch)
    ParseBatchOptions(arguments.mid(2), request);
  return request;
}

}  // namespace brixview::core
