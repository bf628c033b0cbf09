#pragma once

class FilmatoLodrina;
class Lodrina;

// Paints a whole house into a house movie: the background, the fills of
// parts 1 to 6 in part order, then smoke and clouds shown or hidden, in the
// current user's colours.
class PitturaLodrina final {
  public:
    static void Dipingi(FilmatoLodrina *filmato, const Lodrina &lodrina);
};
