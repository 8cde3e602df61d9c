#pragma once

// a + r mod (b - a) with r the platform generator's next value, the sum taken modulo 2^32 and read
// as signed, so unsigned-wrapped negative bounds work: (-50, 150) gives -50 to 149. 0 when a == b.
float randomNumberBetween(unsigned a, unsigned b);
