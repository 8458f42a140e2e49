#pragma once

/// The codes of refusal that the client tells apart. For any other it only shows the server's message.
namespace VTProtocol::RetCode {

inline constexpr int kServerInMaintenance = 3002;
inline constexpr int kUnknownEmail = 3021;
inline constexpr int kWrongPassword = 3023;
inline constexpr int kGoogleAlreadyBound = 3025;
inline constexpr int kRedPacketTaken = 10051;
inline constexpr int kRedPacketGone = 10052;
inline constexpr int kNotEnoughGold = 900001;
inline constexpr int kOnVacation = 900006;

}  // namespace VTProtocol::RetCode
