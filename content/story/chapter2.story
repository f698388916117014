CHAPTER The Glasshouse Ball
  id 9bdc50da-ed66-4b5b-9a51-c3472a98323b
  about One last dance under a roof of glass. First, somebody has to find the dance floor.
  picture chapter2/card

ROOM A Chapter2Hall
  picture chapter2/hall-button
  stage Player@left Wynne@right

ROOM B Chapter2Terrace
  picture chapter2/terrace-button
  stage Player@left Corin@right


CUTSCENE Up the Hill
  scene Chapter2Garden
  fade in

  Narrator: The invitation has a gold edge, a pressed violet and, on closer inspection, a small snail.
  > Player@left Mirelle@far-left Tavi@far-right
  Mirelle (POS_01): One: we dress the ball. Two: that's our second collection. Three: nobody touches a cactus. Tavi.
  Tavi (Sad, POS_07): Warning comes too late for local beauty.
  > Isolde@right
  Isolde (POS_06): So you are Zyla's cutting. Good stem. I am Isolde, and this is my Glasshouse.
  Player (Happy, POS_02): I'm [PLAYERNAME]. It's beautiful! Is that tree meant to be coming out of the roof?

CUTSCENE One Last Ball
  scene Chapter2Garden
  fade out

  > Player@left Mirelle@far-left Isolde@right
  Isolde (POS_03): I want a ball at the full moon. Lanterns, waltzes, gowns like peonies. And the morning after, I shall sell the place.
  > Wynne@guest
  Wynne (Confused, left): Sell it Gran you can't sell it the orchids know your voice and hello I'm Wynne sorry about the snail.
  Isolde (POS_01): One prunes, dear. It is how things grow.
  > exit Isolde
  Player (Confused, POS_05): She doesn't look like someone who wants to sell.
  Mirelle (Sad): She just said goodnight to the gatepost.


BATCH Into the Undergrowth

GOAL 2.1.1 Beat back the brambles
  cost 100
  reward 20 FOLLOWERS

  > clear defaults
  Wynne (Sad, POS_07): I do weed I weed all day but there's one of me and by the time I reach that end this end has had children.
  > Nerissa@far-right
  Nerissa: I've put a ferry engine on a hedge trimmer. Stand behind something you're not fond of.
  CLEAN brambles pots
  Wynne (Happy, POS_04): It's got tiles! And that's my bicycle bell I lost that when I was six!

GOAL 2.1.2 Wash the glass
  cost 100
  reward 20 FOLLOWERS

  > clear others
  > Mirelle@right
  Mirelle (POS_01): Four thousand and six panes. I've numbered them. You take the odds.
  Player (Confused, POS_05): I thought it was green glass.
  CLEAN panes
  > Isolde@far-right
  Isolde (Happy, POS_07): Oh. There's the sky. I had forgotten that we kept one.

GOAL 2.1.3 Revive the old palm
  cost 100
  reward 20 FOLLOWERS

  > clear defaults
  Wynne (Sad): This is the Admiral he's ninety and he's been drooping since March and please don't look in his pot.
  Narrator: Blocking the drain is a letter. "The Royal College of Botany is delighted to offer you a place."
  Player (Happy, POS_04): Wynne, you got in! Why is it under a tree?
  Wynne (Sad, POS_07): Because it's three hundred miles away and then Gran would have her tea alone. Promise you won't tell.
  CLEAN palm
  Player (POS_06): I promise. But look how he perks up when he isn't sitting on a secret.


BATCH The Palm Hall

GOAL 2.2.1 Wake the fountain
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Nerissa@right
  Nerissa: Found the blockage. Sixty years of wishes, in small change, and a frog.
  Player (Confused, POS_05): Can you mend it?
  Nerissa: I can build a better one. The frog has asked to be consulted.
  DECORATE fountain chapter2/hall/fountain-1 chapter2/hall/fountain-2 chapter2/hall/fountain-3
  Nerissa (Happy): I put the wishes back. Some of them might still be running.

GOAL 2.2.2 Light the dome
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Tavi@right Rennie@far-right
  Tavi (Angry, POS_01): Ball held in dark. Hundreds dance with shrub.
  DECORATE lights chapter2/hall/lights-1 chapter2/hall/lights-2 chapter2/hall/lights-3
  Tavi (Confused, POS_05, left): Rennie, why do you keep looking at me and then scribbling?
  Rennie: You're in front of a fern.

GOAL 2.2.3 Strike up the band
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Isolde@right
  Isolde (Sad): I met my Edmund by that piano. He danced like a runner bean. All over everything, and needing support.
  Player (POS_06): There are mushrooms in it now. Shall we find something that plays?
  DECORATE music chapter2/hall/music-1 chapter2/hall/music-2 chapter2/hall/music-3
  Isolde (Happy, POS_07): Our waltz. How very inconvenient. I had nearly finished not minding.

GOAL 2.2.4 Seat the wallflowers
  optional
  cost 50
  reward 25 FOLLOWERS
  reward 5 ZYLA_BUCKS

  > clear others
  > Fenwick@right
  Fenwick (POS_02): I have been invited. By name! I delivered it to myself twice, for the pleasure.
  Fenwick (Sad, POS_07): But I'm not licensed to waltz. Is there an approved place for waiting?
  DECORATE seat chapter2/hall/seat-1 chapter2/hall/seat-2 chapter2/hall/seat-3
  Fenwick (Happy, POS_03): Room for two. I shall mark the other half "To the Occupier".


CUTSCENE Forty Thousand Guests
  scene Chapter2Terrace
  fade in out

  > clear all
  > Player@left Corin@right Isolde@far-right
  Narrator: On Tuesday the caterer arrives on the terrace, followed by a low hum.
  Corin (Sad, POS_07): Sorry. They swarmed, and they seem to have picked your lavender. I'll have a word with the queen.
  Isolde (POS_06, left): You will not. Nothing here has been properly pollinated in years. They may have the run of the place.
  > exit Corin
  Isolde (Sad): [PLAYERNAME], a word. That child should be at college, and she will never go while there is a Glasshouse to weed.
  Player (Confused, POS_05): So you're selling it... for Wynne?
  Isolde (POS_01): She must never know. Promise me.
  Player (Sad): Why not. I'm collecting them.


BATCH The Tea Terrace

GOAL 2.3.1 Sweep the terrace
  room B
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Mirelle@right
  Mirelle (POS_01): These leaves are in layers. I've dug down as far as the autumn I had a fringe.
  CLEAN leaves moss
  Player (Happy, POS_04): You can see the whole harbour! Now for some shade, before the butter finds out.
  DECORATE canopy chapter2/canopies/awning chapter2/canopies/pergola chapter2/canopies/drapes
  Mirelle (Happy, POS_07): That wasn't on my list. I'm adding it, so that I can tick it.

GOAL 2.3.2 House the bees
  room B
  cost 100
  reward 25 FOLLOWERS

  > clear defaults
  Corin (Sad): They're living in a crate. I've apologised, but it takes a while to get round everybody.
  DECORATE hives chapter2/terrace/hives-1 chapter2/terrace/hives-2 chapter2/terrace/hives-3
  Corin (Happy, POS_07): They're dancing! That's how they say where the sweet thing is. They just go up to each other and say it.
  Player (Winking, POS_06): Imagine that, Corin.

GOAL 2.3.3 Lay the table
  room B
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Belva@right Dorra@far-right
  Belva (Winking, POS_01): Three legs! So brave. We only came to measure. The Glasshouse will make a darling warehouse.
  Dorra (Sad): ...darling warehouse. I had my seventh birthday at that table.
  DECORATE table chapter2/terrace/table-1 chapter2/terrace/table-2 chapter2/terrace/table-3
  Belva (Sad, left): It was my birthday too, Dorra. There was a jelly shaped like a swan.
  Belva (Angry, POS_01): It's the pollen. Come along.

GOAL 2.3.4 Put the kettle on
  room B
  cost 100
  reward 25 FOLLOWERS
  reward 1 BOOSTER_CARPET

  > clear defaults
  Corin (Confused, POS_05): Two hundred teas, from one barrel. I don't like to complain. At the bakery, customers have to take turns breathing in.
  DECORATE stall chapter2/terrace/stall-1 chapter2/terrace/stall-2 chapter2/terrace/stall-3
  Corin (Happy, POS_04): I always wanted a tea room. And you can see the ferry from here! Not that I'd look. 9.15, 11.40 and 3.05.
  Player (Confused, POS_05): A baker with no room, and a room with no company. Hm.


BATCH Two Promises

# Wynne, Corin and Isolde are dressed in whichever room is showing.
GOAL 2.4.1 Fit Wynne's gown
  cost 100
  reward 30 FOLLOWERS

  > clear others
  > Wynne@guest
  Wynne (Confused, POS_05): I've never had a dress without knees in it can it have pockets I've usually got a bulb on me.
  Player (POS_06): Let's make something you could wear to a ball. Or, say, a first day somewhere.
  DRESS Wynne closet
  Wynne (Happy, POS_07): Oh.
  Player (Winking): Wynne, that was a full stop.
  Wynne (Sad, POS_07): She looks like someone who goes. I want to go, [PLAYERNAME]. I want it so much.

GOAL 2.4.2 Dust off the baker
  cost 50
  reward 30 FOLLOWERS

  > clear others
  > Corin@guest
  Corin (Sad, POS_07): The captain's coming to the ball. I was hoping for something in the same pattern as the wall.
  Player (Happy, POS_06): No. Hold still, I'm going to find out what colour you are under the flour.
  DRESS Corin quick
  Corin (Happy, POS_03): Gosh. I look like a man who could finish a sentence beginning with "Quenna". Sorry. No. Not sorry!

GOAL 2.4.3 Unveil the portrait
  cost 50
  reward 30 FOLLOWERS

  > clear others
  > Rennie@guest Tavi@right
  Rennie (Sad): Isolde wanted a picture of something in bloom. It's fine under the sheet. The sheet is the best part.
  Player (POS_06): Rennie. May I?
  CLEAN portrait
  Tavi (Confused, RenniesTaviPortrait): That's me. I'm not posing. I'm not even holding my phone. When do I look like that?
  Rennie (left): Whenever somebody else is doing well.
  Tavi (Sad, POS_07): I haven't got a headline. Sign it, Rennie. I want people to know who noticed.
  Rennie (Happy, RenniesTaviPortrait): There. "R." I may do the other letters next year.


BATCH A Slip of the Pin

GOAL 2.5.1 Dress Isolde
  cost 50
  reward 40 FOLLOWERS

  > clear others
  > Isolde@guest Wynne@right
  Player (POS_06): I've promised you each not to say a word. So I'll just fill my mouth with pins, and Wynne can hold the hem.
  Narrator: Wynne kneels. Out of her new pocket fall a tulip bulb and a rather damp letter.
  Isolde (Confused, left): The Royal College? Since March? You ridiculous radish, I am selling my house so that you'll apply!
  Wynne (Confused, POS_04): But I'm only staying so that you won't be alone in it!
  Player (Winking, left): Mmf. Arms up, please. You can hug in a minute.
  DRESS Isolde closet
  Isolde (Happy, POS_03): Well! It seems I am a perennial.

GOAL 2.5.2 Bring out the cake
  room B
  cost 50
  reward 30 FOLLOWERS

  > clear defaults
  Corin (POS_07): I tried a note, as you said. It wouldn't come out of the pen. It came out of the icing bag, though.
  CLEAN cake
  Player (Happy, POS_04, SpecialCake): Three tiers! And there's writing on the back. "It was me. All 213. Would you like to dance? Corin."
  Corin (Confused, POS_05): There was a fourth tier that said "Sorry". I ate it.


BATCH Full Moon

GOAL 2.6.1 Open the ball
  cost 100
  reward 60 FOLLOWERS
  reward 15 ZYLA_BUCKS

  > clear defaults
  Wynne (Happy, POS_04): The bees have been at everything and it's all come out at once even the wisteria and it's been sulking since I was born!
  CLEAN blossom
  > Isolde@guest Tavi@far-right
  Isolde (Happy, POS_06): Sixty years I have waited for that. Open the doors, [PLAYERNAME]. Let them see what we grew.
  Tavi (Winking, POS_03, left, TavisSmartPhone): Everybody say "chrysanthemum"!
  PHOTO ball
    header The Glasshouse Ball
    caption Two hundred guests, forty thousand bees and not one sting. Collection two is in bloom!


CUTSCENE The Cake Speaks
  scene Chapter2GardenNight
  fade in

  > Player@far-left Corin@left Quenna@right
  Narrator: The Glasshouse shines like a lantern over the town. At ten, the captain walks all the way round the cake. Twice.
  Quenna (POS_01, SpecialCake): Two hundred and thirteen. I know, Corin. I've watched you hide behind that bollard every morning since spring.
  Corin (Confused, left): You knew? But you never said!
  Quenna (Happy, POS_07): I can berth a ferry in a gale, and I couldn't get down that gangplank. Forecast: dancing, imminent. Becoming fond.

CUTSCENE Not for Sale
  scene Chapter2GardenNight
  fade out

  > clear all
  > Player@left Isolde@right Wynne@far-right
  Isolde (Happy, POS_03): Wynne leaves in September. The baker is opening a tea room on my terrace. I shall never have a quiet cup again.
  Wynne (Happy, POS_04, left): And I'll be home every holiday and I'll write every day and the sale sign's holding up the tomatoes!
  > exit Isolde Wynne
  > Marlowe@right Tavi@far-right
  Marlowe (POS_01): I tapped a foot. It will not be in the review. Two collections. One more.
  Tavi (Confused, POS_05, left): Does anyone else hear singing? It's gorgeous. It's coming from the broom cupboard.
  Narrator: In your coat is a note you have never seen before. "Knew you'd get them talking. Try the pier next. Z."


CHATTERBOX A Word with the Seedlings
  scene ChatterboxShed
  about Somebody is making a speech in the potting shed.
  picture chapter2/shed-card
  after chapter2.revive-the-old-palm
  reward 20 FOLLOWERS
  reward 1 BOOSTER_LIPSTICK

  > Player@left Wynne@right
  Wynne (POS_06): ...so it's nothing you've done and a bigger pot doesn't mean you don't love the old pot oh hello how long have you been there.
  Player (Confused, POS_05): Since "Dear petunias".
  Wynne (Sad, POS_07): I always explain before I move them because the roots go round and round if you leave it too long and they think that's all there is.
  Player: And what happens after you move them?
  Wynne (Confused, POS_05): They flop for a week and then they go absolutely enormous.
  Player (Winking, POS_06): It's a good speech. You should listen to it some time.

CHATTERBOX The Critic at Sea
  scene ChatterboxQuay
  about Marlowe has been staring at the ferry for an hour.
  picture chapter2/quay-card
  followers 400
  reward 10 ZYLA_BUCKS

  > Player@left Marlowe@right
  Player (Happy, POS_02): Waiting for the ferry?
  Marlowe (POS_01): Reviewing the sunset.
  Player (Confused, POS_05): And?
  Marlowe: Derivative. It did this yesterday.
  Player (POS_06): But you came back.
  Marlowe (Sad): Thirty-one years. Once, there was a green bit. I wasn't ready.
  Player (Happy, POS_07): I'll watch the left half, if you like.
  Marlowe (Winking): ...Acceptable.
