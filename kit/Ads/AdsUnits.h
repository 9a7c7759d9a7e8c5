/*
 * Names the kinds of ad unit that settings and contexts refer to.
 */
#pragma once

namespace pivra::Ads {

enum class AdsUnits { Interstitial = 0, Rewarded = 1, Banner = 2 };

}  // namespace pivra::Ads
