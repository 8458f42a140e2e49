/*
 * Writes a need's amount in short form, with precision 1.
 */
#include "features/city/windows/BuildingNeedItem.h"

#include "util/StringUtil.h"

void BuildingNeedItem::setValue(int value) {
    setText("need_value", StringUtil::intToFormatString(value, 1));
}
