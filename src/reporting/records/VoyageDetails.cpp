/*
 * Writes one moment as local and as UTC text, with slashes in place of dashes.
 */
#include "reporting/records/VoyageDetails.h"

#include "format/Dates.h"

namespace pelorin {

void VoyageDetails::setEta(const QDateTime &moment)
{
    eta = dateToString(moment).replace(u'-', u'/');
    etaUTC = dateToStringUTC(moment).replace(u'-', u'/');
}

} // namespace pelorin
