CHAPTER The Shop on Bobbin Lane
  id 3892ae60-623b-411a-be3c-d1975b0b8936
  about One key, four friends and a dusty dress shop that must open by Saturday!
  picture chapter1/card

ROOM A Chapter1Boutique
  picture chapter1/boutique-button
  stage Player@left Mirelle@right

ROOM B Chapter1Workroom
  picture chapter1/workroom-button
  stage Player@left Nerissa@right


CUTSCENE A Key in the Post
  scene Chapter1Lane
  fade in

  Narrator: On Monday, a key came in the post, from a lady whose hem you once rescued with a safety pin.
  Narrator: "My shop needs you," said the note. "Mind the cow. Love, Zyla Glamora."
  > Player@left
  Player (Confused, POS_05): Number nine, Bobbin Lane. In the photo it had more... paint.
  > Mirelle@right
  Mirelle (Angry, POS_01): Step away from that door! I have a clipboard and I'm not afraid to... Is that Zyla's key?
  Player (Happy, POS_02): I'm [PLAYERNAME]. I think I've been given a shop.

CUTSCENE The Zyla Pack
  scene Chapter1Lane
  fade out

  > Player@left Mirelle@right Tavi@far-right Nerissa@far-left Rennie@guest
  Mirelle (Happy, POS_04): Everyone, [P_SUBJECT-IS-ARE] here! Zyla said [P_SUBJECT] would come! I'm Mirelle. We were her Saturday helpers.
  Tavi (Winking, POS_03, TavisSmartPhone): The Zyla Pack! I'm Tavi, and you're live to all eleven of my followers. Hi, Mum.
  Nerissa (left): Nerissa. I fix things. Yes, in these earrings. That's Rennie, behind the palette.
  Rennie (Sad): Has anyone told [P_OBJECT] about Saturday?
  Mirelle (Sad): If the shop isn't open by Saturday, the lease goes to the boutique next door.
  Player (Happy, POS_06): Five days, five of us. How bad can it be in there?


BATCH Quite Bad

GOAL 1.1.1 Find the floor
  id 819cad25-ec76-48a7-8eb3-9a3099849c9c
  cost 100
  reward 10 FOLLOWERS

  > clear defaults
  Mirelle (POS_01): I've made a list. Item one: find the floor. I remember it being down there somewhere.
  Player (Confused, POS_05): That box just sneezed.
  CLEAN junk cobwebs
  Mirelle (Happy, POS_04): There it is! I learned to walk in heels on that floor. That dent is my chin.

GOAL 1.1.2 Let the light in
  cost 50
  reward 10 FOLLOWERS

  > clear others
  > Nerissa@right
  Nerissa: I brought a crowbar. I always bring a crowbar. It's nice to finally have a reason.
  CLEAN boards
  Player (Happy, POS_04): We have a sea view! And the sea has a view of those curtains.
  Nerissa: Mostly moth, by weight. Pick new ones.
  DECORATE curtains chapter1/boutique/curtains-1 chapter1/boutique/curtains-2 chapter1/boutique/curtains-3
  Nerissa (Happy): Huh. I'm having a feeling. Don't tell Tavi.

GOAL 1.1.3 Meet the neighbours
  reward 5 FOLLOWERS

  > clear defaults
  > Belva@guest Dorra@far-right
  Belva (Winking, POS_01): So you're the new one. We're the Duocats, from next door. I adore what you haven't done with the place.
  Dorra (Happy): ...with the place! We brought you a welcome basket.
  Belva (Angry, left): It's a tape measure, Dorra. We are measuring for our stockroom.
  Mirelle (Angry, POS_01): Zyla chose [PLAYERNAME], Belva. The shop is [P_POSSESSIVE].
  Belva (Sad): Yes. She was always choosing somebody.
  Belva (POS_03): Until Saturday, darlings. Marlowe of the Tatler is coming to review you. I made sure of it.
  > exit Belva Dorra
  Player (Confused, POS_05): She seems nice. The other one, I mean.


BATCH Front of House

GOAL 1.2.1 Freshen up the walls
  cost 100
  reward 15 FOLLOWERS

  > clear others
  > Rennie@right
  Rennie: I've been thinking about these walls. Only a little. Only every day for two years.
  Player (Happy, POS_06): Then here's the brush. Show me.
  CLEAN walls
  Player (Happy, POS_04): Rennie, it's gorgeous! You should sign it.
  Rennie (Confused, POS_05): Oh, no. Then people would know who to tell.

GOAL 1.2.2 Find a seat
  cost 100
  reward 15 FOLLOWERS

  > clear others
  > Tavi@right
  Tavi (Sad, POS_07): Breaking news: local beauty bitten by sofa.
  Player: Every shop needs somewhere to sit and say "the first one was nicer".
  DECORATE sofa chapter1/boutique/sofa-1 chapter1/boutique/sofa-2 chapter1/boutique/sofa-3
  Tavi (Happy, POS_03, TavisSmartPhone): Posted! Twelve followers! And I'm not even related to this one!

GOAL 1.2.3 Replace the counter
  cost 100
  reward 15 FOLLOWERS

  > clear defaults
  Mirelle (Sad): Not the counter. Zyla stood right there. Can't we keep it exactly as it was?
  Narrator: A drawer falls out. In it is a note: "Mirelle, dear. I always hated this counter. Z."
  Mirelle (Confused, POS_05): ...Item fourteen: new counter.
  DECORATE counter chapter1/boutique/counter-1 chapter1/boutique/counter-2 chapter1/boutique/counter-3
  Mirelle (Happy, POS_07): It's different, and I like it. I may need to sit down.

GOAL 1.2.4 Add some sparkle
  optional
  cost 50
  reward 20 FOLLOWERS
  reward 5 ZYLA_BUCKS

  > clear others
  > Tavi@right
  Tavi (Angry, POS_01): That bulb makes me look like a witness. I can't work like this.
  DECORATE lamp chapter1/boutique/lamp-1 chapter1/boutique/lamp-2 chapter1/boutique/lamp-3
  Tavi (Winking, POS_03): Cheekbones! I knew I'd left them somewhere.


CUTSCENE Mind the Cow
  scene Chapter1Workroom
  fade in out

  > clear all
  > Player@left Mirelle@far-right Nerissa@right
  Narrator: By Wednesday the shop has everything but clothes. Mirelle leads the way up to the attic.
  Mirelle (POS_06, CudsworthBusted): [PLAYERNAME], meet Cudsworth. Finest sewing machine on the coast. He chews everything twice.
  Player (Happy): The cow! I've been checking behind doors all week.
  Nerissa (Sad): He doesn't run. I oiled him, he went bang, and next morning Zyla left town.
  Nerissa (Sad, POS_07): So. That's why the shop shut. It was me.


BATCH Upstairs

GOAL 1.3.1 Clear out the attic
  room B
  cost 100
  reward 15 FOLLOWERS

  > clear others
  > Rennie@right
  Rennie: Zyla never threw anything away. This box is labelled "String, too short to use".
  CLEAN clutter grime
  Player (Happy, POS_04): There was a whole workroom under there! All it needs is something soft to drop pins in.
  DECORATE rug chapter1/workroom/rug-1 chapter1/workroom/rug-2 chapter1/workroom/rug-3
  Rennie (Happy): I kept the string. It looked so hopeful.

GOAL 1.3.2 Mend Cudsworth
  room B
  cost 100
  reward 20 FOLLOWERS

  > clear defaults
  Nerissa (Sad, CudsworthBusted): I've mended a ferry. I've mended the town clock. I can't even look at him.
  Player (POS_06): I'll hold the torch, and we'll look together. What's that wedged in the wheel?
  Narrator: A thimble, and a note: "Dropped this in. Too embarrassed to say. Off to Peru, as long planned. Z."
  Nerissa (Angry, POS_01): Two years. TWO YEARS I've been sending that woman apology socks. Hand me the spanner.
  CLEAN cudsworth
  Nerissa (Happy, POS_07, CudsworthFixed): Listen to him moo. Thanks, [PLAYERNAME]. It's just oil in my eye.

# Fenwick is dressed in whichever room is showing.
GOAL 1.3.3 Dress the postman
  cost 50
  reward 20 FOLLOWERS

  > clear others
  > Fenwick@guest
  Fenwick (POS_02): Parcel for number nine. Sign here, here, and not there.
  Player (Happy): Thank you! What's your name?
  Fenwick (Confused, POS_05): My...? Fenwick. Nine years on this round, and people generally address the parcel.
  Player (Winking, POS_06): Put the bag down, Fenwick. You're our first customer.
  DRESS Fenwick quick
  Fenwick (Happy, POS_03): Good heavens. First class. I shall do the whole round again, slowly.

GOAL 1.3.4 Make Rennie a corner
  optional
  room B
  cost 50
  reward 20 FOLLOWERS
  reward 1 BOOSTER_CAMERAS

  > clear others
  > Rennie@guest
  Player (Confused, POS_05): Rennie, have you been drawing on that crate all week?
  Rennie: It's a good crate. We've grown close. Some of it is still in my leg.
  DECORATE nook chapter1/workroom/nook-1 chapter1/workroom/nook-2 chapter1/workroom/nook-3
  Rennie (Happy, POS_07): A place that's just for me? I'm going to be so quiet in it.


BATCH Friday

GOAL 1.4.1 Stock the workroom
  room B
  cost 100
  reward 20 FOLLOWERS

  > clear others
  > Mirelle@right Tavi@far-right
  Mirelle (POS_01): Fenwick's parcel is forty metres of fabric from Peru, and our shelf is held up by habit.
  DECORATE fabrics chapter1/workroom/fabrics-1 chapter1/workroom/fabrics-2 chapter1/workroom/fabrics-3
  Tavi (Sad, TavisRuinedBanner): Tragedy strikes. I tried to hem my GRAND OPENING banner, and the cow ate it. It says "GRAN  PENING".
  Player (POS_06): Leave it with me. We've got all these scraps, and I wasn't planning to sleep.
  Tavi (Happy, POS_07, TavisFixedBanner): You patched it with hearts? I'm not even going to post this. I'm just going to look at it.

# Quenna is dressed in whichever room is showing.
GOAL 1.4.2 Style the captain
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Quenna@guest
  Quenna (POS_01): Quenna. I run the ferry. I'm asked to your party and all I own is waterproof. Outlook: poor.
  Quenna (Sad, BeeCupcake): And somebody leaves a cupcake on my deck each morning. In case they come, I'd like to look like me. But more.
  Player (Happy, POS_06): You, but more. That's the only thing we sell.
  DRESS Quenna closet
  Quenna (Happy, POS_03): Well, blow me down. Visibility: excellent.


BATCH Saturday

GOAL 1.5.1 Open the doors
  cost 100
  reward 40 FOLLOWERS
  reward 10 ZYLA_BUCKS

  > clear defaults
  Mirelle (POS_01): Item ninety-nine: a showpiece. Your own design, [PLAYERNAME]. Not what Zyla would make. What you would.
  DECORATE showpiece chapter1/boutique/showpiece-1 chapter1/boutique/showpiece-2 chapter1/boutique/showpiece-3
  > Tavi@far-right
  Tavi (Happy, POS_04, TavisFixedBanner): Banner going up! Stand back, I'm bad at ladders!
  CLEAN banner
  > Mirelle@guest
  Mirelle (Happy, QuiltedJacket): Item one hundred is from us. A patch from each of our first dresses. Every member of the Pack has one.
  Tavi (Winking, POS_03, left, TavisSmartPhone): Look, [P_SUBJECT-IS-ARE] going to cry. Quick, photo!
  PHOTO opening
    header We're open!
    caption Five days, five friends, one cow. Come and see us at 9 Bobbin Lane!


CUTSCENE Opening Night
  scene Chapter1LaneNight
  fade in

  > Player@left Mirelle@far-left Quenna@right Corin@far-right
  Narrator: All Port Taffeta comes. Fenwick is asked his name eleven times and has to go and lie down.
  Corin (Confused, BeeCupcake): Captain! You look... I'm Corin. The baker. I've never seen this cupcake before in my life. Sorry.
  > exit Corin Quenna
  > Belva@right Dorra@far-right
  Belva (Angry, POS_01): Keep your lease. I suppose [P_SUBJECT] did it all [P_REFLEXIVE], with [P_POSSESSIVE_PREP] little pins.
  Dorra (Happy): ...little pins! I bought two hats.

CUTSCENE The Review
  scene Chapter1LaneNight
  fade out

  > clear others
  > Marlowe@right Mirelle@far-left Tavi@far-right
  Mirelle (Confused, left): That's Marlowe. Marlowe once closed a hat shop by sighing.
  Marlowe (POS_01): I have seen the seams. I have sat on the sofa. My review is as follows.
  Marlowe (Winking): "Continue."
  Marlowe (FashionShowTicket): The Grand Arcade show. Three collections to enter. You have one. The Glasshouse is giving a ball. Go.
  Mirelle (Happy, POS_07): I'm going to need a bigger clipboard.
  Narrator: That night you lock up with Zyla's key. Somewhere along the way, it has started to feel like yours.


CHATTERBOX Hat Overboard
  scene ChatterboxPark
  about Dorra is alone in the park, staring up a tree.
  picture chapter1/cards/park

  > Player@left Dorra@right
  Dorra (Sad, HatInTree): That's Belva's best hat. I only borrowed it to see what having opinions felt like.
  Player (Confused, POS_05): And how did it feel?
  Dorra (Happy, POS_04): Wonderful! I didn't care for a statue! Then the wind came.
  Player (POS_06): I could climb up. Although... I think a gull is moving in.
  Dorra (Confused, POS_05): Oh, she's got eggs. We can't evict a mother. I'll tell Belva it's been let.
  Dorra (Winking): That was a whole conversation, and I did my own ends of the sentences. Don't tell.

CHATTERBOX Cupcake 213
  scene ChatterboxBakery
  about The baker needs a second opinion. Or a first one.
  picture chapter1/cards/bakery
  followers 50
  after chapter1.let-the-light-in
  reward 5 ZYLA_BUCKS
  reward 15 FOLLOWERS

  > Player@left Corin@right
  Corin (POS_06, BeeCupcake): Sorry, could you taste this? Does it say "I have admired you since the day you towed my pedalo"?
  Player (Confused, POS_05): It says honey, mainly. Bit of lemon.
  Corin (Sad): I knew the lemon was too forward. That's two hundred and twelve I've left on the ferry, and not a word back.
  Player: Do you put your name on them?
  Corin (Confused, POS_05): I put a bee on them. I keep bees. I thought it was practically shouting.
  Player (Winking, POS_06): Try a note with the next one. Start small.
  Corin (Happy): A small note. Yes! A full stop, perhaps, and work up from there.
