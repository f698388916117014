#pragma once

namespace zyla {

class Driver;

// "hats FOLDER [SCALE]": in a scene whose wardrobe is loaded and that dresses rigs (the closet), draws every hat of
// the catalogue over every hair style, through the dress-up rules, and writes one contact sheet a hat, FOLDER/NAME.png,
// each head labelled with its hair style. Women's hats go on the player with each of her styles and on the women of
// the cast in their own; the men's on the men. SCALE is pixels a unit of the drawing space, 1.5 by default. Answers
// `sheets`: the files written.
void AddFashionCommands(Driver& aDriver);

}  // namespace zyla
