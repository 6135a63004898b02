#pragma once

// The keys the game reacts to, as numbers any layer can compare with: the
// editor's rules step a value with the arrow keys without knowing the
// screen.
namespace pelto::platform {

// Key codes: the game's classic numbers (Escape is 27, Enter 13, Space 32),
// letters as upper-case ASCII, digits as ASCII.
namespace Key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;  // F2..F12 follow
}  // namespace Key

}  // namespace pelto::platform
