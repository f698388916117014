# Street goals, from the lowest rank up. Their backdrops and props are in content/templates/street.xml.

STREET Queue for a Honey Bun
  kind Casual
  rank E
  backdrop street/Bakery
  picture street/cards/bakery
  header Worth the wait
  caption Twenty minutes in line, and the baker apologised for every one of them.
  reward 40 FOLLOWERS

STREET Raid the flower market
  kind Grabbable
  rank E
  backdrop street/FlowerStall
  picture street/cards/flower-stall
  prop street/Bouquet Purse Hand
  header From me, to me
  caption I only went out for milk.
  reward 40 FOLLOWERS

STREET Beat the gulls to an ice cream
  kind Grabbable
  rank E
  backdrop street/BeachHuts
  picture street/cards/beach-huts
  prop street/IceCream Purse Hand
  header Two scoops
  caption Taken four seconds before the incident.
  reward 40 FOLLOWERS

STREET Stroll in the park
  kind Casual
  rank E
  backdrop street/Park
  picture street/cards/park
  header Out of office
  caption Dressed for a walk. Walked as far as the bench.
  reward 40 FOLLOWERS

STREET Say hello to Bobbin Lane
  kind Focus
  rank E
  backdrop street/Lane
  picture street/cards/lane
  header New face in town
  caption Three people waved today, and only one of them wanted something hemmed.
  reward 40 FOLLOWERS

STREET Meet the morning ferry
  kind Casual
  rank D
  backdrop street/Harbour
  picture street/cards/harbour
  header Harbour lights
  caption Wind: westerly. Hair: easterly. Outfit: holding steady.
  reward 75 FOLLOWERS

STREET Shop till you stop for tea
  kind Grabbable
  rank D
  backdrop street/Cafe
  picture street/cards/cafe
  prop street/Shopping Purse Hand
  header Research
  caption It counts as work if you look at the seams.
  reward 75 FOLLOWERS

STREET Win big at the funfair
  kind Grabbable
  rank C
  backdrop street/Funfair
  picture street/cards/funfair
  prop street/Balloons Purse Hand
  header Top prize
  caption Eleven goes at the hoopla. I could have bought the stall.
  reward 125 FOLLOWERS
  reward 5 ZYLA_BUCKS

STREET Try on Rennie's wings
  kind Focus
  rank C
  backdrop street/Mural
  picture street/cards/mural
  header Just my size
  caption Street art by a local genius who would like you to stop looking now.
  reward 125 FOLLOWERS
  reward 5 ZYLA_BUCKS

STREET Crash a rooftop party
  kind Casual
  rank B
  backdrop street/Rooftop
  picture street/cards/rooftop
  header High fashion
  caption Nine floors, no lift, these shoes.
  reward 200 FOLLOWERS
  reward 10 ZYLA_BUCKS

STREET Borrow a yacht
  kind Focus
  rank B
  backdrop street/Yacht
  picture street/cards/yacht
  header Golden hour
  caption We never left the harbour, but my good side has been everywhere.
  reward 200 FOLLOWERS
  reward 10 ZYLA_BUCKS

STREET Walk the red carpet
  kind Casual
  rank A
  backdrop street/RedCarpet
  picture street/cards/red-carpet
  header Who am I wearing?
  caption Me. I am wearing me. The film was probably lovely too.
  reward 300 FOLLOWERS
  reward 15 ZYLA_BUCKS

STREET Outshine the fireworks
  kind Focus
  rank A
  backdrop street/Fireworks
  picture street/cards/fireworks
  header Ooh. Aah.
  caption So kind of the town to match the sky to my outfit.
  reward 300 FOLLOWERS
  reward 15 ZYLA_BUCKS

STREET Make the cover of the Tatler
  kind Grabbable
  rank S
  backdrop street/Billboard
  picture street/cards/billboard
  prop street/Trophy Purse Hand
  header Cover story
  caption Marlowe wrote two whole words about me. One of them was "the".
  reward 500 FOLLOWERS
  reward 20 ZYLA_BUCKS
