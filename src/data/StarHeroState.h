#pragma once

struct MemHotelStarHero;

/// Keeps the badge of the hotel up to date with the star hero now on offer, which changes in `secondsLeft`: a hotel
/// too low for star heroes offers none.
void takeStarHeroOffer(const MemHotelStarHero& hero, int secondsLeft);
