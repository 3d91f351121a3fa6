/*
 * Stores the parts of a date-time label format and reports through `Changed` only after storing,
 * so a listener reads the new state.
 */
#include <orv/charts/zezave/axes/dtlabel.h>

namespace orv {

// Setting '-' over '-' ends here without an event.
template <class T>
void TDTLabel::Update(T& field, T value) {
    if (field != value) {
        field = value;
        Changed();
    }
}

void TDTLabel::Changed() {
    Fire(OnChange, *this);
}

void TDTLabel::SetTimeFormat(TimeFormatType value) {
    format_.timeFormat = value;
    Changed();
}

void TDTLabel::SetDateSeparator(char value) {
    Update(format_.dateSeparator, value);
}

void TDTLabel::SetTimeSeparator(char value) {
    Update(timeSeparator_, value);
}

void TDTLabel::SetYearLength(YearLengthType value) {
    Update(format_.yearLength, value);
}

void TDTLabel::SetMonthName(bool value) {
    Update(format_.monthName, value);
}

void TDTLabel::SetDAteOrder(DateOrderType value) {
    format_.dateOrder = value;
    Changed();
}

void TDTLabel::SetDateForTime(DateForTimeType value) {
    Update(format_.dateForTime, value);
}

// Copies everything before its single event, so a listener never sees two formats mixed; this
// object's `OnChange` is not replaced.
void TDTLabel::Assign(const TDTLabel& source) {
    format_ = source.format_;
    timeSeparator_ = source.timeSeparator_;
    Changed();
}

}  // namespace orv
