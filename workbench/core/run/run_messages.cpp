// The messages that the failures of a run are shown with.
#include <QString>

#include "workbench/core/errors.h"
#include "workbench/core/run/input_file.h"
#include "workbench/core/run/run_driver.h"

namespace brixview::core {

// The first cast that succeeds picks the message, so an error that matches several of the types
// tested here gets the earliest one.
QString RunFailureMessage(const std::exception& error, int n) {
  if (const auto* grid = dynamic_cast<const EGridConvertError*>(&error)) {
    // A non-empty Value gets the advice about cells holding words; an empty one is reported as
    // missing data values.
    if (!grid->Value.isEmpty())
      return grid->message() + QStringLiteral(
                                   "\r\nMake sure that a number appears in every square whose "
                                   "row and column are marked as being 'In' the analysis. Mark "
                                   "rows and columns that contain words as 'Out', or as 'Name' "
                                   "if you would like to use them as titles.");
    return grid->message() + QStringLiteral(
                                 "\r\nThe analysis cannot start because one or more data values "
                                 "are missing in the table. Make sure that a number appears in "
                                 "every square whose row and columns are marked as being 'In' "
                                 "the analysis.");
  }
  if (dynamic_cast<const EConvertError*>(&error)) {
    // Since n is 0 when the count was not yet known, a conversion failure then always gets the
    // constant-variable explanation, never the too-many-observations one.
    if (n > kMaxInputObservations)
      return QStringLiteral(
                 "An error has occured during the analysis, most likely because the data includes "
                 "more than %1 observations, which is the maximal supported number of "
                 "observations.")
          .arg(kMaxInputObservations);
    return QStringLiteral(
        "An error has occured during the analysis. Most likely one or more of the variables you "
        "use has the same value for all the observations. Such variables contain no new "
        "information about the observations and should be excluded from the analysis - Remove "
        "them and retry.");
  }
  // A mix error's own message is shown as it is, while a colour error's message is wrapped as "The
  // <message> does not exist", followed by the 1 to 16 rule.
  if (const auto* mix = dynamic_cast<const EColorMixError*>(&error)) return mix->message();
  if (const auto* color = dynamic_cast<const EColorError*>(&error))
    return QStringLiteral("The ") + color->message() +
           QStringLiteral(
               " does not exist. Make sure that all values in your 'Color' column are integer "
               "numbers between 1 and 16.");
  // Any other exception falls back to a generic sentence: an EBrixError gives its message,
  // anything else its what() decoded as local 8-bit text, always ending with a full stop.
  const auto* brix = dynamic_cast<const EBrixError*>(&error);
  const QString message = brix ? brix->message() : QString::fromLocal8Bit(error.what());
  return QStringLiteral("An error has occured during the calculation: ") + message + u'.';
}

}  // namespace brixview::core
