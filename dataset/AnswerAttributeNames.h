#pragma once

// Names of the reserved answer attributes the answer formats put at the head of the attribute
// list (code page 932 after compilation). Lookups of answer attributes go by these names.
inline constexpr char WtpAnswerAttributeName[] = "支払意思額回答";
inline constexpr char SingleBidAttributeName[] = "提示額";
inline constexpr char SingleResponseAttributeName[] = "提示結果";
inline constexpr char FirstBidAttributeName[] = "初回提示額";
inline constexpr char FirstResponseAttributeName[] = "初回提示結果";
inline constexpr char SecondBidAttributeName[] = "二回目提示額";
inline constexpr char SecondResponseAttributeName[] = "二回目提示結果";
