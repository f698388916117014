CHAPTER Encore at the Pier
  id 2abed860-e31f-473b-9b94-78ae60bc9406
  about Tavi has promised the whole town a concert. The singer is in a cupboard, and would like to stay there.
  picture chapter3/card

ROOM A Chapter3Stage
  picture chapter3/stage-button
  stage Player@left Tavi@right

ROOM B Chapter3DressingRoom
  picture chapter3/dressing-room-button
  stage Player@left Mirelle@right

ROOM C Chapter3Booth
  picture chapter3/booth-button
  stage Player@left Wendel@right


CUTSCENE A Voice in a Cupboard
  scene Chapter3Pier
  fade in

  Narrator: Two collections down, one to go. You take a day off on the pier. It lasts eleven minutes.
  > Player@left Tavi@right
  Tavi (Happy, POS_04, TavisSmartPhone): Star discovered! I was in the old Pavilion, looking for a signal, and a cupboard started singing.
  Player (Confused, POS_05): Was it any good?
  Tavi (Sad, POS_07): I cried, [PLAYERNAME]. With no one filming. So I may have announced a concert. For Friday. With costumes by you.
  > Mirelle@far-right
  Mirelle (Angry, POS_01): Four hundred people have said yes, Tavi. Has the cupboard?

CUTSCENE The Sound Man
  scene Chapter3Pier
  fade out

  > Player@left Tavi@far-left Mirelle@far-right Wendel@right
  Wendel (Winking, POS_03): No autographs, please. Oh, go on, then. Wendel. "Wendel Unleashed"? Number ninety-one, for a whole week?
  Player (Happy, POS_02): We were hoping to borrow your Pavilion.
  Wendel (Happy, POS_04): A comeback! I knew the people would ask. I've kept the trousers.
  Tavi (Confused, left): It's more about your broom cupboard.
  Wendel (Sad): Ah. That's Tamsin. She does the mopping. Best voice I ever heard, man, and it stops if you touch the handle.


BATCH Sound Check

GOAL 3.1.1 Sweep the boards
  cost 100
  reward 20 FOLLOWERS

  > clear defaults
  > Wendel@far-right
  Wendel (POS_06): The Pier Pavilion. Last used for a pantomime. Half the horse is still about somewhere.
  Tavi (Confused, POS_05): Why is there a deckchair on stage? Why is there a gull in the deckchair?
  CLEAN flotsam gloom
  Player (Happy, POS_04): There's gold leaf under the salt! Tavi, this could really work.
  Tavi (Winking, POS_03): Please sound less surprised. Actually don't, I'm surprised too.

GOAL 3.1.2 Hang the curtain
  cost 100
  reward 20 FOLLOWERS

  > clear others
  > Nerissa@right
  Nerissa: Good news. The curtain comes down beautifully. It did it just now, on me.
  Player (POS_05): We need something a nervous person would enjoy standing behind.
  DECORATE drapes chapter3/stage/drapes-1 chapter3/stage/drapes-2 chapter3/stage/drapes-3
  Nerissa (Happy): It goes up as well. I threw that in.

GOAL 3.1.3 Knock on the cupboard
  room B
  reward 10 FOLLOWERS

  > clear others
  > Tavi@far-left
  Player (POS_07): Tamsin? I'm [PLAYERNAME]. Nobody's going to touch the handle. My friend has something to say.
  Tavi (Sad, POS_07): Local idiot apologises. I should have asked you first. I can call it off.
  > Tamsin@right
  Tamsin (Sad, POS_07): ...don't. I've always wanted an audience. I just hoped they could face the other way.
  Player (Happy, POS_06): Then we'll go one door at a time. And any day you say stop, we stop.
  Tamsin (Happy): ...could the mop come?


BATCH One Door at a Time

GOAL 3.2.1 Air the dressing room
  room B
  cost 100
  reward 20 FOLLOWERS

  > clear defaults
  Mirelle (POS_01): Item one: a room slightly bigger than a cupboard. Item two: find out what that smell is.
  CLEAN props damp
  Player (Confused, POS_05): It was the other half of the horse.
  Mirelle (Happy): There was a note in it. "I was the back end, 1987. Best reviews I ever had. Z."

GOAL 3.2.2 Light the mirror
  room B
  cost 100
  reward 20 FOLLOWERS

  > clear others
  > Tamsin@right Rennie@far-left
  Tamsin (Sad): ...I like this mirror. You can hardly see anyone in it.
  Rennie (left): I used to leave my name off things. It turns out people were looking anyway. They just couldn't say thank you.
  DECORATE vanity chapter3/dressing-room/vanity-1 chapter3/dressing-room/vanity-2 chapter3/dressing-room/vanity-3
  Tamsin (Happy, POS_07): ...oh. Hello. She looks like she might know a song.

GOAL 3.2.3 Make a hiding place
  optional
  room B
  cost 50
  reward 25 FOLLOWERS
  reward 5 ZYLA_BUCKS

  > clear others
  > Tamsin@right
  Tamsin (POS_07): ...it's a lovely room. There's just such a lot of middle.
  Player (Happy, POS_06): Every star needs somewhere to not be.
  DECORATE hideaway chapter3/dressing-room/hideaway-1 chapter3/dressing-room/hideaway-2 chapter3/dressing-room/hideaway-3
  Tamsin (Happy): ...it's funny. Now that I can hide, I don't need to yet.

GOAL 3.2.4 Dig out the booth
  room C
  cost 100
  reward 20 FOLLOWERS

  > clear defaults
  Player (POS_05): A recording booth is only a cupboard with a window. She could practise here, if we could get in.
  Wendel (Sad, CDStack): That's the album, man. I had a thousand pressed. Mum took a hundred.
  CLEAN albums fluff
  Wendel (Confused, POS_05, CDStack): Nine hundred copies, out on the deck. Even the gulls are keeping away.
  Player (Winking): Don't throw them out. They're very shiny, and I'm having half an idea.


CUTSCENE Take One
  scene Chapter3Booth
  fade in out

  > clear all
  > Player@left Tamsin@guest Wendel@right Dorra@far-right
  Narrator: On Wednesday, with the lights off and everyone facing the wall, Tamsin sings. The tide stops to listen.
  Narrator: Then comes a guitar solo. It lasts nine minutes.
  Wendel (Happy, POS_04): I felt the song was asking for it.
  Tamsin (Sad, left): ...it's fine. I'd finished, nearly. But who was doing the harmony?
  Dorra (Confused, POS_07): Nobody! I'm only here to spy for Belva. It slipped out. Was it... all right?


BATCH Second Fiddle

GOAL 3.3.1 Rewire the desk
  room C
  cost 200
  reward 25 FOLLOWERS

  > clear defaults
  > Nerissa@far-left
  Nerissa (left): This desk has one slider that works. It's labelled "More Wendel".
  DECORATE desk chapter3/booth/desk-1 chapter3/booth/desk-2 chapter3/booth/desk-3
  Player (POS_06): Now play Wednesday back. Just listen to it, as the sound man.
  Wendel (Sad): ...Who's that clown all over her chorus? Oh. Oh, man.
  Nerissa (left): Also, the whole pier runs off one fuse. I'm mentioning it now so that I can have mentioned it.

GOAL 3.3.2 Choose a microphone
  room C
  cost 100
  reward 20 FOLLOWERS

  > clear others
  > Tamsin@right Rennie@far-right
  Tamsin (POS_07): ...I usually sing into the mop. It's very supportive.
  DECORATE microphone chapter3/booth/microphone-1 chapter3/booth/microphone-2 chapter3/booth/microphone-3
  Rennie (Happy, left, AlbumMockup): I drew you a record cover. I've signed it, so now you have to make the record.
  Tamsin (Happy, POS_04): I LOVE IT. ...oh. It's switched on.

GOAL 3.3.3 Tone Wendel down
  cost 100
  reward 25 FOLLOWERS

  > clear others
  > Wendel@guest
  Wendel (Sad, POS_07): Thirty years I thought I was the song. I think I might be the bloke who makes the song sound good.
  Player (Happy): That bloke found the best voice on the coast, and never once touched the handle.
  Wendel (POS_06): Dress me for the back of the stage, [PLAYERNAME]. But, like, the front of the back.
  DRESS Wendel quick
  Wendel (Happy, POS_03): I can bend my knees! Have other people been doing this the whole time?

GOAL 3.3.4 Replace the piano
  optional
  cost 50
  reward 25 FOLLOWERS
  reward 1 BOOSTER_CAMERAS

  > clear others
  > Nerissa@guest
  Nerissa: I've found out why the piano has no low notes. A crab is living in them.
  DECORATE piano chapter3/stage/piano-1 chapter3/stage/piano-2 chapter3/stage/piano-3
  Nerissa (Happy): He's keeping the old one. We shook on it. I'll need a plaster.


BATCH Friday Again

GOAL 3.4.1 Paint the scenery
  cost 200
  reward 30 FOLLOWERS

  > clear defaults
  > Rennie@far-left
  Tavi (Sad, PinkCellStack): Merchandise disaster. I ordered four pink phones to sell. There was a box for zeroes. I got excited.
  Player (POS_06): Put them under the seats for now. Rennie, what should be behind her?
  Rennie (left): Somewhere she'd rather be. Then she's already there.
  DECORATE scenery chapter3/stage/scenery-1 chapter3/stage/scenery-2 chapter3/stage/scenery-3
  Tavi (Happy, POS_07): I've left my name off the poster. It looked better with just hers. Is this a fever?

GOAL 3.4.2 Fill the costume rail
  room B
  cost 100
  reward 25 FOLLOWERS

  > clear defaults
  Mirelle (POS_01): Item forty: twelve stage costumes. That's our third collection, if Cudsworth survives the sequins.
  DECORATE costumes chapter3/dressing-room/costumes-1 chapter3/dressing-room/costumes-2 chapter3/dressing-room/costumes-3
  > Belva@guest
  Belva (Winking, POS_01): How brave, to use so much of everything. Has anyone seen my sister? She's been humming. I don't care for it.
  > exit Belva
  Mirelle (Confused, POS_05): She's in the cupboard, isn't she? It's become very popular.

GOAL 3.4.3 Dress Tamsin to be brave
  cost 200
  reward 30 FOLLOWERS

  > clear others
  > Tamsin@guest
  Tamsin (Sad, POS_07): ...could you make me look like somebody else? Somebody who does this?
  Player (POS_06): No. But I can make you look the way you sound.
  DRESS Tamsin closet
  Tamsin (Happy, POS_03): It's got a lining. It's like a cupboard I can walk about in.
  Player (Winking): You didn't whisper that.


BATCH Curtain Up

GOAL 3.5.1 Raise the glitter ball
  cost 100
  reward 50 FOLLOWERS
  reward 10 ZYLA_BUCKS

  > clear others
  > Wendel@right Tamsin@guest Tavi@far-right
  Player (Happy, POS_06, CDStack): Here's the other half of my idea. Nine hundred albums, one pot of glue. Wendel, pull that rope.
  CLEAN glitter
  Wendel (Happy, POS_04): Every last copy, man. I've gone silver.
  Tavi (Winking, POS_03, TavisSmartPhone): Doors in five minutes! One picture, while we all still have our eyebrows.
  PHOTO concert
    header Tonight at the Pier!
    caption One night only: Tamsin, live and out of the cupboard. Costumes by us!


CUTSCENE One Fuse
  scene Chapter3Blackout
  fade in

  > Tamsin@guest Nerissa@far-left Tavi@far-right
  Narrator: Tamsin walks out, looks at four hundred faces and opens her mouth. Every light on the pier goes out.
  Nerissa (left): I mentioned it.
  Tamsin (Happy, POS_07): Oh, that's much better. It's just a very big cupboard.
  Narrator: She sings. No microphone, no guitar. Wendel, with tears in his eyes, plays nothing at all, superbly.
  Tavi (Happy, POS_04, PinkCellStack): Under your seats, everybody! They're free! They've got torches!
  Narrator: Four hundred pink lights come on, one by one. She can see every face now. She keeps going.

CUTSCENE The Second Verse
  scene Chapter3Blackout
  fade out

  > clear all
  > Player@left Tamsin@guest Dorra@right Belva@far-right
  Narrator: In the second verse, someone in row C joins in. Tamsin holds out a hand, and lets her have the last line alone.
  Dorra (Happy, POS_04): I started it AND I finished it! Belva, did you hear? Belva?
  Belva (Sad, left): Every word. You don't need me at all, do you? First Zyla's shop, and now my sister.
  > exit Belva
  Dorra (Sad, POS_07): She's left her coat. She never leaves a coat.
  Player (Sad, POS_05): Three collections. We're going to the Grand Arcade. I thought it would feel more like winning.


CHATTERBOX The Twelfth Follower
  scene ChatterboxBeach
  about Tavi has a mystery to solve, and a suspect in a deckchair.
  picture story/topics/TavisSmartPhone
  followers 400
  reward 10 ZYLA_BUCKS

  > Player@left Tavi@right
  Tavi (Confused, POS_05, TavisSmartPhone): Mystery deepens. My twelfth follower has read every post since the sofa, and only ever comments "Hm."
  > Marlowe@far-right
  Marlowe: Hm.
  Tavi (Happy, POS_04, left): It's YOU? But you hate everything!
  Marlowe (POS_01): You wrote about a patched banner. You forgot to mention yourself. It was good.
  Marlowe (Winking): The Tatler needs headlines. Mondays. Bring a pencil.
  > exit Marlowe
  Tavi (Happy, POS_07): Local woman... local woman... [PLAYERNAME], I can't think of one.

CHATTERBOX Fog Signal
  scene ChatterboxFerry
  about The ferry's horn has lost its voice. Quenna knows who has one to spare.
  picture story/topics/AlbumMockup
  after chapter3.choose-a-microphone

  > Player@left Quenna@right Tamsin@far-right
  Quenna (POS_01): Horn's gone. Fog by six, thickening, occasionally soup. I hear the girl can hold a note.
  Tamsin (Confused, POS_05): ...would anybody be looking?
  Quenna (Winking, left): In that? They'll not find their own feet.
  Narrator: At ten past six, a perfect B flat rolls across the bay. Two trawlers turn aside. A third asks for another.
  Tamsin (Happy, POS_07): ...a seal clapped. I know they do that anyway. I'm counting it.
