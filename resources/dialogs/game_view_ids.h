#pragma once
// The control ids of the game view's four layouts (dialogs 25203 to 25206), which hold the same
// controls under the same ids; named for the tables and the view's window class.

namespace karvelon::resources::gameview {

inline constexpr int ListHeading = 21001;
inline constexpr int RecordList = 21002;
inline constexpr int Edit = 21003;
inline constexpr int Insert = 21004;
inline constexpr int Delete = 21005;
inline constexpr int Recalculate = 21006;
inline constexpr int SwitchList = 21007;
inline constexpr int GraphHeading = 21008;
inline constexpr int Graph = 21009;
inline constexpr int GraphScroll = 21010;
inline constexpr int PickingHeading = 21011;
inline constexpr int MethodsHeading = 21012;
inline constexpr int FirstMethodBox = 21013;  // Aging, Delta, Frequency, Trend
inline constexpr int GraphViewHeading = 21017;
inline constexpr int NumericalRadio = 21018;
inline constexpr int HistoricalRadio = 21019;
inline constexpr int FirstUpperSpin = 21023;  // + position
inline constexpr int FirstLowerSpin = 21031;  // + position
inline constexpr int FirstPickButton = 21039;  // + position

}  // namespace karvelon::resources::gameview
